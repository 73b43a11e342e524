#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/viewer_starter.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/window.h"

namespace paxte {

// Test doubles of the platform: they draw into memory and record what the
// program asked of the system, in order.

class FakeWindow final : public Window {
 public:
  FakeWindow(WindowSpec spec, int scale, WindowEvents& events, std::vector<std::string>& log,
             FakeWindow*& slot)
      : spec_(std::move(spec)),
        scale_(scale),
        events_(events),
        log_(log),
        slot_(slot),
        pos_(spec_.pos) {}
  ~FakeWindow() override { slot_ = nullptr; }

  Bitmap& Face() override;
  void Present(const Bitmap& face) override;
  void Show() override;
  void ShowModal() override;
  void ComposeAndShowModal(const std::function<void()>& compose) override;
  void RequestClose() override;
  void Hide() override;
  void Minimize() override { log_.push_back(spec_.caption + " minimise"); }
  void BeginMove() override { log_.push_back(spec_.caption + " move"); }
  WindowPos Position() const override { return pos_; }
  void SetPosition(WindowPos pos) override { pos_ = pos; }

  const WindowSpec& Spec() const { return spec_; }
  WindowEvents& Events() { return events_; }
  const Bitmap& Shown() const { return shown_; }
  // What the screen shows: the last face enlarged by the window's scale.
  const Bitmap& Screen() const { return screen_; }
  int Scale() const { return scale_; }
  // The mouse as the system reports it, in screen pixels of the client area,
  // reaching the ui in face pixels as a backend passes it on.
  void LeftDownAt(int x, int y);
  void LeftUpAt(int x, int y);
  void RightDownAt(int x, int y);
  bool IsVisible() const { return visible_; }
  bool IsClosed() const { return closed_; }
  int Presents() const { return presents_; }
  // Presents made once the window's showing had been asked.
  int PresentsWhileShown() const { return presentsWhileShown_; }
  // The memory the face buffer holds now: none while the window is hidden.
  std::size_t FaceBytes() const { return face_.Pixels().size() * sizeof(std::uint32_t); }
  // Presents of a bitmap other than Face(), which the window had to copy.
  int CopiedPresents() const { return copiedPresents_; }
  int Modals() const { return modals_; }  // how many times ShowModal showed it
  // Runs while ShowModal is showing the window, standing in for the player.
  std::function<void(FakeWindow&)> whileModal;

 private:
  WindowSpec spec_;
  int scale_;
  WindowEvents& events_;
  std::vector<std::string>& log_;
  FakeWindow*& slot_;  // the application's pointer to this window
  WindowPos pos_;
  Bitmap face_;
  Bitmap shown_;
  Bitmap screen_;
  bool visible_ = false;
  bool closed_ = false;
  int presents_ = 0;
  int presentsWhileShown_ = 0;
  int copiedPresents_ = 0;
  int modals_ = 0;
};

class FakeApplication final : public Application {
 public:
  void SetTitle(const std::string& title) override { title_ = title; }
  std::unique_ptr<Window> NewWindow(const WindowSpec& spec, WindowEvents& events) override;
  // Shows the main window, then runs `whileRunning`, the player's session.
  void Run() override;
  void ShowErrorBox(const std::string& message) override { errors.push_back(message); }
  void ErrorBeep() override { alerts.push_back("beep"); }
  void ShowErrorDialog(const DialogText& text) override;
  bool IsOnSomeDisplay(Rect r) const override;
  int ScaleAt(WindowPos) const override { return scale; }
  // The monitor of `display` and `others` that holds `pos`, else the primary.
  WindowPos MonitorOrigin(WindowPos pos) const override;
  WindowPos PrimaryMonitorOrigin() const override { return {.left = display.left, .top = display.top}; }

  // The index-th window created; throws once that window is gone.
  FakeWindow& WindowAt(int index);
  const std::string& Title() const { return title_; }

  std::vector<std::string> log;
  std::vector<std::string> errors;
  // The beeps and missing-file dialogs ("dialog " and the text), in order.
  std::vector<std::string> alerts;
  // The primary monitor, and the others beside it.
  Rect display{0, 0, 1280, 1024};
  std::vector<Rect> others;
  int scale = 1;  // of the display, for every window created afterwards
  std::function<void(FakeApplication&)> whileRunning;

 private:
  std::string title_;
  std::deque<FakeWindow*> windows_;  // a deque: slots stay put as it grows
};

class FakeViewerStarter final : public ViewerStarter {
 public:
  bool FileExists(const StepFileName& name) override { return files.count(name.text) != 0; }
  void Open(const OwnPath& file, const StepFileName& stepFile) override;
  std::string CurrentFolder() override { return currentFolder; }

  std::map<std::string, bool> files;
  std::vector<std::string> calls;
  std::string openError;  // when set, Open throws it
  std::string currentFolder;
};


}  // namespace paxte
