#include "ui/main_window.h"

#include <utility>

#include "core/viewer_launch.h"
#include "platform/guarded_call.h"
#include "ui/main_layout.h"
#include "ui/song_window.h"
#include "ui/stored_place.h"
#include "ui/window_names.h"

namespace paxte {
namespace {

// Where the window definition puts it; set-up moves it to the stored place
// before it is ever shown.
constexpr WindowPos kDefinedPos{.left = 192, .top = 107};

}  // namespace

MainWindow::MainWindow(Application& app, LauncherState& state, ViewerStarter& starter)
    : app_(app),
      state_(state),
      starter_(starter),
      window_(app.NewWindow({kMainWindowCaption, kDefinedPos, kMainWidth, kMainHeight, nullptr, kMainWindowClass}, *this)) {}

void MainWindow::SetUp(const OwnPath& programPath) {
  WindowPos pos;
  state_.Start(programPath, pos);
  window_->SetPosition(state_.PlaceStored() ? ReachablePlace(app_, pos) : DefaultPlace(app_));
  pictures_ = MainPictures::FromAssets();
  shown_.reset();
  // A short step list is no reason to stop: the error is shown and the face
  // still comes up, with the no-chart overlay.
  GuardedCall(app_, [this] { Redraw(); });
}

void MainWindow::Redraw() {
  try {
    state_.ResolveStepFile();
  } catch (...) {
    // The failed resolution has already set the no-chart status: show the face
    // of the choice the state now holds, then let the error be reported.
    ComposeAndPresent();
    throw;
  }
  ComposeAndPresent();
}

// The main window is never hidden, so its buffer keeps the face composed last
// and a change redraws only the elements it touches.
void MainWindow::ComposeAndPresent() {
  Bitmap& face = window_->Face();
  const FaceSources next = SourcesOf(state_, pictures_, mark_);
  const std::optional<FaceSources> shown = std::exchange(shown_, std::nullopt);
  if (shown) {
    RecomposeMainFace(*shown, next, pictures_, face);
  } else {
    ComposeMainFace(state_, pictures_, face, mark_);
  }
  shown_ = next;
  window_->Present(face);
}

void MainWindow::SelectSong(SongSlot slot) {
  state_.SetSong(slot);
  Redraw();
}

void MainWindow::DropMark() {
  if (!std::exchange(mark_, std::nullopt)) return;
  ComposeAndPresent();
}

void MainWindow::OnLeftDown(int x, int y) {
  DropMark();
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
    case FaceElement::SongBar: OpenSongs(false); break;
    case FaceElement::ModeBar: Perform(MainCommand::NextMode); break;
    case FaceElement::RankBar: Perform(MainCommand::NextRank); break;
    case FaceElement::EditionBadge: Perform(MainCommand::NextEdition); break;
    case FaceElement::LaunchButton: Perform(MainCommand::Launch); break;
    default: break;  // the title band acts on the press
  }
}

void MainWindow::OnRightDown(int, int) {
  mark_.reset();
  Perform(MainCommand::ToggleAbout);
}

// A key does what a click on its element does, and no more: on the
// information face only its own key acts, as only the right click does.
void MainWindow::OnKey(const KeyStroke& stroke) {
  const MainKey* row = MainKeyFor(stroke);
  if (row == nullptr) return;
  const MainCommand command = stroke.shift ? row->withShift : row->plain;
  if (state_.AboutShown() && command != MainCommand::ToggleAbout) return;
  const std::optional<FaceElement> was = std::exchange(mark_, row->element ? row->element : mark_);
  if (command == MainCommand::OpenSongs) {
    OpenSongs(true);
    return;
  }
  // A launch draws nothing of its own: the mark is shown before it starts.
  if (command == MainCommand::Launch && mark_ != was) ComposeAndPresent();
  Perform(command);
}

// The song window opened from the keyboard shows its mark at once, on the
// current song; the main face shows its own on the song bar meanwhile.
void MainWindow::OpenSongs(bool fromKeyboard) {
  if (fromKeyboard) ComposeAndPresent();
  if (songs_ != nullptr) songs_->ShowForEdition(state_.CurrentEdition(), state_.Song(), fromKeyboard);
  Redraw();
}

void MainWindow::Perform(MainCommand command) {
  switch (command) {
    case MainCommand::OpenSongs: OpenSongs(false); return;
    case MainCommand::NextMode: state_.NextMode(); break;
    case MainCommand::PreviousMode: state_.PreviousMode(); break;
    case MainCommand::NextRank: state_.NextRank(); break;
    case MainCommand::PreviousRank: state_.PreviousRank(); break;
    case MainCommand::NextEdition: state_.NextEdition(); break;
    case MainCommand::PreviousEdition: state_.PreviousEdition(); break;
    case MainCommand::ToggleAbout: state_.ToggleAbout(); break;
    case MainCommand::Launch:
      if (state_.CurrentChartStatus() == ChartStatus::Ready) LaunchViewer(state_, starter_, app_);
      return;  // no redraw
  }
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
