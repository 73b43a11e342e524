#include "ui/main_window.h"

#include "core/viewer_launch.h"
#include "platform/guarded_call.h"
#include "ui/main_layout.h"
#include "ui/song_window.h"
#include "ui/window_names.h"

namespace paxte {
namespace {

// Where the window definition puts it; set-up moves it to the stored place
// before it is ever shown.
constexpr WindowPos kDefinedPos{.left = 192, .top = 107};
constexpr WindowPos kDefaultPos{.left = 10, .top = 10};

}  // namespace

MainWindow::MainWindow(Application& app, LauncherState& state, ViewerStarter& starter)
    : app_(app),
      state_(state),
      starter_(starter),
      window_(app.NewWindow({kMainWindowCaption, kDefinedPos, kMainWidth, kMainHeight, nullptr, kMainWindowClass}, *this)) {}

void MainWindow::SetUp(const OwnPath& programPath) {
  WindowPos pos;
  state_.Start(programPath, pos);
  window_->SetPosition(state_.PlaceStored() ? Reachable(pos) : DefaultPlace());
  pictures_ = MainPictures::FromAssets();
  buffer_ = Bitmap(kMainWidth, kMainHeight);
  // A short step list is no reason to stop: the error is shown and the face
  // still comes up, with the no-chart overlay.
  GuardedCall(app_, [this] { Redraw(); });
}

// A position saved on a monitor that is gone, or while minimised on Windows
// (about -32000), would leave the window out of reach: the title band, as
// large as the window is drawn there, must show on some display, or the
// default place, on the primary monitor, is used.
WindowPos MainWindow::Reachable(WindowPos stored) const {
  const int s = app_.ScaleAt(stored);
  const Rect move = PlaceOf(FaceElement::MoveBand).clicked;
  const Rect band{stored.left + move.left * s, stored.top + move.top * s,
                  stored.left + move.right * s, stored.top + move.bottom * s};
  if (app_.IsOnSomeDisplay(band)) return stored;
  return DefaultPlace();
}

// The first start's place too: on the primary monitor, wherever it lies
// among the others.
WindowPos MainWindow::DefaultPlace() const {
  const WindowPos origin = app_.PrimaryMonitorOrigin();
  return {.left = origin.left + kDefaultPos.left, .top = origin.top + kDefaultPos.top};
}

void MainWindow::Redraw() {
  try {
    state_.ResolveStepFile();
  } catch (...) {
    // The failed resolution has already set the no-chart status: show the face
    // of the choice the state now holds, then let the error be reported.
    Compose();
    window_->Present(buffer_);
    throw;
  }
  Compose();
  window_->Present(buffer_);
}

void MainWindow::Compose() { ComposeMainFace(state_, pictures_, buffer_); }

void MainWindow::SelectSong(SongSlot slot) {
  state_.SetSong(slot);
  Redraw();
}

void MainWindow::OnLeftDown(int x, int y) {
  const auto element = ElementAt(ActsOn::Press, x, y);
  if (!element) return;
  switch (*element) {
    case FaceElement::CloseButton: window_->RequestClose(); break;
    case FaceElement::MinimiseButton: window_->Minimize(); break;
    case FaceElement::MoveBand: window_->BeginMove(); break;
    default: break;  // the bars act on the release
  }
}

void MainWindow::OnLeftUp(int x, int y) {
  if (state_.AboutShown()) return;
  const auto element = ElementAt(ActsOn::Release, x, y);
  if (!element) return;
  switch (*element) {
    case FaceElement::SongBar:
      if (songs_ != nullptr) songs_->ShowForEdition(state_.CurrentEdition());
      Redraw();
      break;
    case FaceElement::ModeBar: state_.NextMode(); Redraw(); break;
    case FaceElement::RankBar: state_.NextRank(); Redraw(); break;
    case FaceElement::EditionBadge: state_.NextEdition(); Redraw(); break;
    case FaceElement::LaunchButton:
      if (state_.CurrentChartStatus() == ChartStatus::Ready) LaunchViewer(state_, starter_, app_);
      break;
    default: break;  // the title band acts on the press
  }
}

void MainWindow::OnRightDown(int, int) {
  state_.ToggleAbout();
  Redraw();
}

// The request is never refused. A save that fails is reported and the window
// still closes: the old settings file is left intact, and a player must always
// be able to close the launcher.
bool MainWindow::OnCloseRequest() {
  GuardedCall(app_, [this] {
    state_.Save(window_->Position());
  });
  return true;
}

}  // namespace paxte
