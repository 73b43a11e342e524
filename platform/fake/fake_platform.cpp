/*
 * In-memory doubles of the platform. FakeApplication creates FakeWindows and keeps a deque of
 * pointers to them; each window clears its own slot when destroyed, so WindowAt can tell a gone
 * window from a live one. Windows write their actions to the application's shared log, present
 * faces enlarged by the scale into a screen bitmap, and turn mouse positions from screen pixels
 * into face pixels. Monitor queries test overlap against the display and the other monitors.
 */
#include "platform/fake/fake_platform.h"

#include <algorithm>
#include <stdexcept>

#include "core/errors.h"
#include "core/settings_values.h"
#include "pixels/scaled_present.h"
#include "platform/desktop_scale.h"

namespace paxte {

Bitmap& FakeWindow::Face() {
  // A width of 0 means no face buffer is held, as after Hide; it is then made again at the spec's
  // size.
  if (face_.Width() == 0) face_ = Bitmap(spec_.width, spec_.height);
  return face_;
}

void FakeWindow::Present(const Bitmap& face) {
  // Presenting Face() itself needs no copy; any other bitmap is copied in and counted.
  if (&face != &face_) {
    face_ = face;
    ++copiedPresents_;
  }
  shown_ = face;
  PresentScaled(face, scale_, screen_);
  ++presents_;
  if (visible_) ++presentsWhileShown_;
}

void FakeWindow::LeftDownAt(int x, int y) {
  // ToLogical floors, so at scale 2 screen x 243 gives face x 121 and 244 gives 122, while -1
  // stays -1.
  events_.OnLeftDown(ToLogical(x, scale_), ToLogical(y, scale_));
}

void FakeWindow::LeftUpAt(int x, int y) {
  events_.OnLeftUp(ToLogical(x, scale_), ToLogical(y, scale_));
}

void FakeWindow::RightDownAt(int x, int y) {
  events_.OnRightDown(ToLogical(x, scale_), ToLogical(y, scale_));
}

void FakeWindow::Show() {
  visible_ = true;
  log_.push_back(spec_.caption + " show");
}

void FakeWindow::ShowModal() { ComposeAndShowModal([] {}); }

// As a system that shows the window while the program goes on composing.
void FakeWindow::ComposeAndShowModal(const std::function<void()>& compose) {
  ++modals_;
  visible_ = true;
  log_.push_back(spec_.caption + " modal");
  compose();
  // The callback runs while the window counts as visible; it is hidden again only once the
  // callback returns.
  if (whileModal) whileModal(*this);
  visible_ = false;
  log_.push_back(spec_.caption + " modal ended");
}

void FakeWindow::RequestClose() {
  log_.push_back(spec_.caption + " close");
  // The window closes only if its handler agrees; an owned window is just hidden, and only an
  // ownerless one counts as closed.
  if (!events_.OnCloseRequest()) return;
  visible_ = false;
  if (spec_.owner == nullptr) closed_ = true;
}

void FakeWindow::Hide() {
  log_.push_back(spec_.caption + " hide");
  visible_ = false;
  // Releasing the buffer makes FaceBytes read zero while hidden.
  face_ = Bitmap();
}

std::unique_ptr<Window> FakeApplication::NewWindow(const WindowSpec& spec, WindowEvents& events) {
  log.push_back("create " + spec.caption);
  // The slot exists before the window so the window can hold a reference to it; a deque keeps that
  // reference valid as more slots are pushed.
  windows_.push_back(nullptr);
  auto window = std::make_unique<FakeWindow>(spec, scale, events, log, windows_.back());
  windows_.back() = window.get();
  return window;
}

FakeWindow& FakeApplication::WindowAt(int index) {
  FakeWindow* window = windows_.at(static_cast<std::size_t>(index));
  if (window == nullptr) throw std::logic_error("the test reads a window that is gone");
  return *window;
}

void FakeApplication::Run() {
  // Only the first ownerless window still alive is shown.
  for (FakeWindow* window : windows_) {
    if (window != nullptr && window->Spec().owner == nullptr) {
      window->Show();
      break;
    }
  }
  log.push_back("loop");
  if (whileRunning) whileRunning(*this);
}

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  // Edges are half-open: rectangles that only touch along an edge do not overlap.
  return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}

}  // namespace

bool FakeApplication::IsOnSomeDisplay(Rect r) const {
  if (Overlap(r, display)) return true;
  return std::any_of(others.begin(), others.end(), [&](const Rect& m) { return Overlap(r, m); });
}

WindowPos FakeApplication::MonitorOrigin(WindowPos pos) const {
  // The position is tested as a 1 x 1 rectangle; the primary monitor is tried first, and a point
  // on no monitor falls back to it.
  const Rect point{pos.left, pos.top, pos.left + 1, pos.top + 1};
  if (Overlap(point, display)) return PrimaryMonitorOrigin();
  for (const Rect& m : others) {
    if (Overlap(point, m)) return {.left = m.left, .top = m.top};
  }
  return PrimaryMonitorOrigin();
}

void FakeViewerStarter::Open(const OwnPath& file, const StepFileName& stepFile) {
  calls.push_back("open " + file.text + "|" + stepFile.text);
  // The call is recorded before the error is thrown, so a failed open still appears in `calls`.
  if (!openError.empty()) throw PaxteError(openError);
}

void FakeApplication::ShowErrorDialog(const DialogText& text) {
  std::string joined;
  for (const TextPart& part : text) joined += part.bytes;
  alerts.push_back("dialog " + joined);
}



}  // namespace paxte
