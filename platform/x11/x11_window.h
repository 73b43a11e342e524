#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Ours before Xlib's, whose macros (None, Status, Bool) would rename our names.
#include "platform/window.h"
#include "platform/x11/face_image.h"
#include "platform/x11/x11_window_host.h"

namespace paxte::x11 {

// One borderless, fixed-size X11 window of the launcher: the main window
// (no owner) or the song window (owned: transient for the main window, off
// the taskbar, shown modally). Some window managers keep the place a window
// is created at and ignore moves before its first map, so the X window is
// created at the place it is first shown at: the song window at once, the
// main window once set-up has placed it (at its first showing, or when the
// song window needs it as its owner).
class X11Window final : public paxte::Window {
 public:
  X11Window(X11WindowHost& host, const WindowSpec& spec, WindowEvents& events, X11Window* owner);
  ~X11Window() override;
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;

  Bitmap& Face() override;
  void Present(const Bitmap& face) override;
  void Show() override;
  void ShowModal() override;
  void ComposeAndShowModal(const std::function<void()>& compose) override;
  void RequestClose() override;
  void Hide() override;
  void Minimize() override;
  void BeginMove() override;
  WindowPos Position() const override;
  void SetPosition(WindowPos pos) override;

  // For the application's loop.
  ::Window Id() const { return id_; }
  bool IsOwned() const { return owner_ != nullptr; }
  bool IsVisible() const { return visible_; }
  bool IsDestroyed() const { return closed_; }
  int Scale() const { return scale_; }
  // Creates the X window, at the window's place, unless it exists.
  void Realize();
  // _NET_WM_ICON: set with the window's properties for an owned window, and
  // for the main window once its first face is put.
  void SetIcon();
  void SetTitle(const std::string& title);
  // An event for this window; `takesInput` is false while a modal window
  // other than this one is up.
  void Handle(const XEvent& event, bool takesInput);
  // A key press for this window, which saw its first press if `repeat`.
  void HandleKey(const XKeyEvent& event, bool repeat, bool takesInput);

 private:
  void SetScale(int scale);
  // Drawn at `scale` from now on, resized with its corner kept.
  void Rescale(int scale);
  // The main window takes the scale of the monitor its corner is on, `corner`,
  // asked again only once it has left the monitor of the last answer.
  void FollowMonitor(WindowPos corner);
  // The same, asked anew whatever the last answer.
  void ChooseScale(WindowPos corner);
  void TakeFace();
  void SetProperties();
  void SetSizeAndPlace(WindowPos pos);
  // The place nearest to the window's own inside the work area of the
  // monitor that holds `owner`, the owner's corner.
  WindowPos KeptBeside(WindowPos owner) const;
  void OnButton(const XButtonEvent& event, bool takesInput);
  void OnMotion(const XMotionEvent& event);
  void OnClientMessage(const XClientMessageEvent& event, bool takesInput);
  void AnswerPing(const XClientMessageEvent& event);
  // Whether the keyboard focus is on this window, and giving it to it.
  bool HasFocus() const;
  void TakeFocus();
  void ReadState(::Atom property);
  void ReadWhatWaited();
  void OnConfigure(const XConfigureEvent& event);
  void KeepSize();
  void OnDestroyed();
  void NoteIconified();
  std::optional<WindowPos> CheckAskedPlace(bool atMap);
  WindowPos ReadPosition() const;
  void Withdraw();
  void Destroy();
  void MoveTo(WindowPos pos);
  void PutQueuedExpose();
  void StartOwnMove();
  void EndOwnMove();

  X11WindowHost& host_;
  WindowEvents& events_;
  X11Window* owner_;
  ::Display* display_;
  std::string caption_;
  int faceWidth_;
  int faceHeight_;
  ::Window id_ = 0;
  GC gc_ = nullptr;
  // Screen pixels a face pixel: the window is the face enlarged.
  int scale_ = 1;
  // Where the main window's corner may go without a new choice of scale.
  Rect scaleHolds_;
  int width_ = 0;
  int height_ = 0;
  // The face the ui composes into, made at its first composing; the image is
  // made from it once the X window exists.
  Bitmap face_;
  std::unique_ptr<FaceImage> image_;
  // Where the window is, as last seen: what a save uses once the window or
  // the connection is gone.
  WindowPos lastPos_;
  // The place asked at the latest showing, until it is seen right after the
  // map or has been asked back (see CheckAskedPlace).
  std::optional<WindowPos> asked_;
  // The place asked at the latest showing until the window is first seen
  // there or the player takes it: what Position gives until then.
  std::optional<WindowPos> unseen_;
  // The width of the border the window manager gives the window itself (the
  // server's word, from its configure notices).
  int border_ = 0;
  // The window's size has been asked back since the latest showing.
  bool sizeAskedBack_ = false;
  // The place last read from the server, and the host's AnswersAge then.
  mutable std::optional<WindowPos> seen_;
  mutable std::uint64_t seenAge_ = 0;
  // The owner had the keyboard focus when this window was shown: it gets it
  // back when this window hides.
  bool ownerHadFocus_ = false;
  // Shown and its face not yet put since.
  bool awaitingFace_ = false;
  // Mapped while awaiting its face: the place is checked once it is put.
  bool placeCheckDue_ = false;
  // A ConfigureNotify, or a change of WM_STATE, came before the first face.
  bool configureDue_ = false;
  bool wmStateDue_ = false;
  bool visible_ = false;
  // Only what the server says: WM_STATE Iconic, _NET_WM_STATE_HIDDEN or an
  // unmap. A minimise request that nothing carries out leaves it false, so
  // every face still reaches the screen.
  bool minimized_ = false;
  bool mapped_ = false;
  // The window manager's word as last read: WM_STATE's state (0 while it
  // has none) and whether _NET_WM_STATE holds _NET_WM_STATE_HIDDEN.
  long wmState_ = 0;
  bool netHidden_ = false;
  // Our own changes of _NET_WM_STATE whose notices have not come yet.
  int ownStateNotices_ = 0;
  bool closed_ = false;
  // Destroyed by another client: nothing more is asked of it.
  bool gone_ = false;
  // The root position of the last press, where a move starts.
  int pressRootX_ = 0;
  int pressRootY_ = 0;
  // A move the backend drives itself, for window managers without
  // _NET_WM_MOVERESIZE: the pointer's offset from the window's origin.
  bool ownMove_ = false;
  int moveDx_ = 0;
  int moveDy_ = 0;
};

}  // namespace paxte::x11
