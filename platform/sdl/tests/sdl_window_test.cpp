// Runs on SDL's dummy video driver, which draws into memory, so no display is
// needed. With no display the message box cannot open and goes to stderr.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/sdl/sdl_application.h"
#include "platform/sdl/tests/dummy_video.h"
#include "platform/sdl/sdl_backend.h"

namespace paxte {
namespace {

using Log = std::vector<std::string>;

// Writes each handler call as "name.what x,y" into a log the two windows share, so a test can
// check the order across both. The hooks let a handler act in the middle of a dispatch. Each close
// query takes the next queued answer and agrees once they run out.
class Recorder final : public WindowEvents {
 public:
  Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

  std::function<void()> onLeftDown;
  std::function<void()> onRightDown;
  std::deque<bool> closeAnswers;
  bool dragEverywhere = false;

  void FormPaint() override { log_.push_back(name_ + ".paint"); }
  void LeftDown(std::int16_t x, std::int16_t y) override {
    Note("left-down", x, y);
    if (onLeftDown) onLeftDown();
  }
  void LeftUp(std::int16_t x, std::int16_t y) override { Note("left-up", x, y); }
  void RightDown(std::int16_t x, std::int16_t y) override {
    Note("right-down", x, y);
    if (onRightDown) onRightDown();
  }
  bool FormCloseQuery() override {
    log_.push_back(name_ + ".close-query");
    if (closeAnswers.empty()) return true;
    const bool answer = closeAnswers.front();
    closeAnswers.pop_front();
    return answer;
  }
  bool IsDragRegion(std::int16_t, std::int16_t) const override { return dragEverywhere; }

 private:
  void Note(const char* what, int x, int y) {
    log_.push_back(name_ + "." + what + " " + std::to_string(x) + "," + std::to_string(y));
  }

  std::string name_;
  Log& log_;
};

// The loop finds the target by window ID. The cast holds only for windows made by the SDL
// application.
void PushButton(const Window& window, Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.windowID = static_cast<const SdlWindow&>(window).Id();
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void PushWindowEvent(const Window& window, Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = static_cast<const SdlWindow&>(window).Id();
  event.window.event = what;
  SDL_PushEvent(&event);
}

// The loop takes a quit as a close request for the main window, which asks FormCloseQuery before
// anything closes.
void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

class SdlWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::UseDummyVideo();
  }

  // The song window has the main window as owner: it skips the taskbar, keeps its caption as
  // title, and Close only hides it.
  void SetUp() override {
    app_ = MakeSdlApplication();
    app_->SetTitle("PAXTE 0.02");
    main_ = app_->NewWindow({"frm_main", {30, 40}, 360, 106, nullptr}, mainEvents_);
    songs_ = app_->NewWindow({"frm_Songs2", {161, 263}, 524, 441, main_.get()}, songEvents_);
  }
  // Windows go before the application, because each unregisters from it in its destructor.
  void TearDown() override {
    songs_.reset();
    main_.reset();
    app_.reset();
  }

  // Events SDL queued while the windows were made: each test sees only its own.
  static void DropQueuedEvents() {
    // Pumping first moves what the driver still holds into the queue, so the flush removes that
    // too.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static SDL_Window* Handle(const Window& window) {
    return static_cast<const SdlWindow&>(window).Handle();
  }
  static const SdlWindow& Sdl(const Window& window) {
    return static_cast<const SdlWindow&>(window);
  }

  Log log_;
  Recorder mainEvents_{"main", log_};
  Recorder songEvents_{"songs", log_};
  std::unique_ptr<Application> app_;
  std::unique_ptr<Window> main_;
  std::unique_ptr<Window> songs_;
};

TEST_F(SdlWindowTest, WindowsAreBorderlessHiddenAndTitledForTheTaskbar) {
  const Uint32 mainFlags = SDL_GetWindowFlags(Handle(*main_));
  const Uint32 songFlags = SDL_GetWindowFlags(Handle(*songs_));
  EXPECT_TRUE(mainFlags & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(mainFlags & SDL_WINDOW_HIDDEN);
  EXPECT_FALSE(mainFlags & SDL_WINDOW_SKIP_TASKBAR);
  EXPECT_TRUE(songFlags & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(songFlags & SDL_WINDOW_HIDDEN);
  EXPECT_TRUE(songFlags & SDL_WINDOW_SKIP_TASKBAR);
  // Only the window without owner takes the application title.
  EXPECT_STREQ(SDL_GetWindowTitle(Handle(*main_)), "PAXTE 0.02");
  EXPECT_STREQ(SDL_GetWindowTitle(Handle(*songs_)), "frm_Songs2");
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(Handle(*songs_), &w, &h);
  EXPECT_EQ(w, 524);
  EXPECT_EQ(h, 441);
}

TEST_F(SdlWindowTest, LaterTitleReachesWindowsWithoutOwner) {
  app_->SetTitle("PAXTE test");
  EXPECT_STREQ(SDL_GetWindowTitle(Handle(*main_)), "PAXTE test");
  EXPECT_STREQ(SDL_GetWindowTitle(Handle(*songs_)), "frm_Songs2");
}

TEST_F(SdlWindowTest, PresentCopiesTheFaceIntoTheWindow) {
  // The test colours differ in every channel, so a swapped channel order would fail.
  Bitmap face(360, 106, 0x000000);
  face.Set(0, 0, 0x123456);
  face.Set(359, 105, 0xFF8001);
  face.Set(17, 3, 0x00FF00);
  main_->Present(face);
  SDL_Surface* surface = SDL_GetWindowSurface(Handle(*main_));
  ASSERT_NE(surface, nullptr);
  // Reads one pixel by the surface's own byte width and converts it back through its format, so
  // the checks hold whatever format the driver chose.
  auto pixel = [&](int x, int y) {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
  };
  EXPECT_EQ(pixel(0, 0), 0x123456u);
  EXPECT_EQ(pixel(359, 105), 0xFF8001u);
  EXPECT_EQ(pixel(17, 3), 0x00FF00u);
  EXPECT_EQ(pixel(18, 3), 0x000000u);
}

TEST_F(SdlWindowTest, PresentOfAnOddSizeCopiesOnlyWhatFits) {
  // The 400x200 face fills the whole 360x106 surface with 0xABCDEF. The 2x1 face overwrites only
  // the two top-left pixels, and the empty one copies nothing, so the far corner keeps 0xABCDEF.
  main_->Present(Bitmap(400, 200, 0xABCDEF));
  main_->Present(Bitmap(2, 1, 0x010203));
  main_->Present(Bitmap());
  SDL_Surface* surface = SDL_GetWindowSurface(Handle(*main_));
  ASSERT_NE(surface, nullptr);
  Uint32 corner = 0;
  SDL_memcpy(&corner, static_cast<const Uint8*>(surface->pixels) + 105 * surface->pitch + 359 * 4,
             4);
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  SDL_GetRGB(corner, surface->format, &r, &g, &b);
  EXPECT_EQ((Uint32{r} << 16) | (Uint32{g} << 8) | b, 0xABCDEFu);
}

TEST_F(SdlWindowTest, PositionIsReadSetAndKeptWhileMinimised) {
  // WindowPos lists top before left, so the window made at left 40, top 30 reads back as {30, 40}.
  EXPECT_EQ(main_->Position(), (WindowPos{30, 40}));
  main_->SetPosition({-20, 700});
  EXPECT_EQ(main_->Position(), (WindowPos{-20, 700}));
  // Minimize saves the position and marks the window minimised, so Position then returns the saved
  // figure without asking SDL.
  main_->Minimize();
  // Where a window manager parks an iconified window says nothing about
  // where it will come back.
  SDL_SetWindowPosition(Handle(*main_), -32000, -32000);
  EXPECT_EQ(main_->Position(), (WindowPos{-20, 700}));
}

TEST_F(SdlWindowTest, ButtonsReachTheirHandlersWithClientCoordinates) {
  DropQueuedEvents();
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 7);
  PushButton(*main_, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 6, 8);
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1);
  PushButton(*main_, SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1);
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 359, 105);
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40000, -40000);
  PushButton(*songs_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 9, 9);  // hidden: dropped
  PushQuit();
  app_->Run(*main_);
  // The middle press and the right release reach no handler. The press at 40000,-40000 is clamped
  // to the int16 range, and the final close query comes from the quit. Paints are left out because
  // the driver may expose the window on its own.
  const Log expected{"main.left-down 5,7", "main.left-up 6,8", "main.right-down 359,105",
                     "main.left-down 32767,-32768", "main.close-query"};
  Log seen;
  for (const std::string& entry : log_) {
    if (entry != "main.paint") seen.push_back(entry);
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(SdlWindowTest, ExposeRepaintsThroughThePaintHandler) {
  main_->Show();
  DropQueuedEvents();
  PushWindowEvent(*main_, SDL_WINDOWEVENT_EXPOSED);
  PushQuit();
  app_->Run(*main_);
  // The flush after Show removed any earlier expose, so exactly the pushed one paints.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "main.paint"), 1);
}

// Every close request, from the face, the window manager or a signal, asks
// the main window; a refusal keeps it open.
TEST_F(SdlWindowTest, CloseRequestsAskTheMainWindowUntilItAgrees) {
  // Events come in the order quit, window-manager close, right press. The press's handler closes
  // the window itself. The first two requests are refused and the third is accepted, which
  // destroys the window.
  mainEvents_.closeAnswers = {false, false, true};
  mainEvents_.onRightDown = [this] { main_->Close(); };
  DropQueuedEvents();
  PushQuit();
  PushWindowEvent(*main_, SDL_WINDOWEVENT_CLOSE);
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2);
  app_->Run(*main_);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "main.close-query"), 3);
  EXPECT_TRUE(Sdl(*main_).Destroyed());
  // A closed window is gone but still answers where it was.
  EXPECT_EQ(main_->Position(), (WindowPos{30, 40}));
}

TEST_F(SdlWindowTest, ModalWindowBlocksClicksElsewhereButNotPainting) {
  bool mainDragBlocked = false;
  mainEvents_.dragEverywhere = true;
  // The first left press on the main window queues these events and enters the modal loop. There,
  // the main window's press and close are dropped because it takes no input, but its expose still
  // paints. The song window's press records the main window's hit test and hides the song window,
  // which ends RunModal. The quit queued afterwards brings the close query.
  mainEvents_.onLeftDown = [&] {
    PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    PushWindowEvent(*main_, SDL_WINDOWEVENT_CLOSE);
    PushWindowEvent(*main_, SDL_WINDOWEVENT_EXPOSED);
    PushButton(*songs_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 50);
    // Set before ShowModal so that the song window's press, read inside the modal loop, finds it.
    songEvents_.onLeftDown = [&] {
      mainDragBlocked = Sdl(*main_).HitTestAt(1, 1) == SDL_HITTEST_NORMAL;
      songs_->Close();
    };
    log_.push_back("modal");
    songs_->ShowModal();
    log_.push_back("modal-returned");
    PushQuit();
  };
  main_->Show();
  DropQueuedEvents();
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 10);
  app_->Run(*main_);
  Log seen;
  bool paintedWhileModal = false;
  bool inModal = false;
  for (const std::string& entry : log_) {
    if (entry == "modal") inModal = true;
    if (entry == "modal-returned") inModal = false;
    if (entry == "main.paint") {
      paintedWhileModal = paintedWhileModal || inModal;
    } else if (entry != "songs.paint") {
      seen.push_back(entry);
    }
  }
  // Neither the main window's second press nor its close request while the modal window was shown
  // left a trace.
  const Log expected{"main.left-down 200,10", "modal", "songs.left-down 30,50", "modal-returned",
                     "main.close-query"};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(paintedWhileModal);
  EXPECT_TRUE(mainDragBlocked);
  EXPECT_EQ(Sdl(*main_).HitTestAt(1, 1), SDL_HITTEST_NORMAL);  // destroyed by then
  EXPECT_FALSE(Sdl(*songs_).Visible());
}

TEST_F(SdlWindowTest, DragRegionIsReportedToTheHitTest) {
  mainEvents_.dragEverywhere = true;
  // HitTestAt asks IsDragRegion directly, with no event loop, as SDL would during a press.
  EXPECT_EQ(Sdl(*main_).HitTestAt(10, 10), SDL_HITTEST_DRAGGABLE);
  mainEvents_.dragEverywhere = false;
  EXPECT_EQ(Sdl(*main_).HitTestAt(10, 10), SDL_HITTEST_NORMAL);
}

TEST_F(SdlWindowTest, QuitDuringModalClosesItThenAsksTheMainWindow) {
  // The quit queued before ShowModal is read by the modal loop. The expected log shows the song
  // window hidden without its own close query, and the main window asked only after the modal loop
  // returned.
  mainEvents_.onLeftDown = [&] {
    PushQuit();
    songs_->ShowModal();
    log_.push_back("modal-returned");
  };
  DropQueuedEvents();
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 10);
  app_->Run(*main_);
  Log seen;
  for (const std::string& entry : log_) {
    if (entry.find(".paint") == std::string::npos) seen.push_back(entry);
  }
  EXPECT_EQ(seen, (Log{"main.left-down 200,10", "modal-returned", "main.close-query"}));
  EXPECT_FALSE(Sdl(*songs_).Visible());
}

TEST_F(SdlWindowTest, ClosedModalWindowComesBackWhereItWas) {
  // This press is queued before ShowModal so the modal loop delivers it. Close then saves the
  // moved position, and the next ShowModal sets it again. Without X11, Position reads SDL's
  // figure.
  songEvents_.onRightDown = [&] {
    SDL_SetWindowPosition(Handle(*songs_), 300, 222);  // the user moved it
    songs_->Close();
  };
  PushButton(*songs_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 3);
  main_->Show();
  songs_->ShowModal();
  EXPECT_FALSE(Sdl(*songs_).Visible());
  // Moved to x 300, y 222, which reads back top first.
  EXPECT_EQ(songs_->Position(), (WindowPos{222, 300}));
  PushButton(*songs_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 3);
  songs_->ShowModal();
  EXPECT_EQ(songs_->Position(), (WindowPos{222, 300}));
}

TEST_F(SdlWindowTest, HandlerErrorIsShownAndTheLoopGoesOn) {
  // The file name holds a lone byte that is not valid UTF-8.
  mainEvents_.onLeftDown = [] { throw PaxteError("Cannot read \"G\xE9.STP\"."); };
  DropQueuedEvents();
  PushButton(*main_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
  PushButton(*main_, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1);
  PushQuit();
  ::testing::internal::CaptureStderr();
  app_->Run(*main_);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // With no display the error box text goes to stderr after the application title. The invalid
  // byte comes out as the UTF-8 replacement character.
  EXPECT_NE(err.find("PAXTE 0.02: Cannot read \"G\xEF\xBF\xBD.STP\"."), std::string::npos) << err;
  // The release after the failed press still reached its handler, so the loop went on after the
  // error.
  EXPECT_NE(std::find(log_.begin(), log_.end(), "main.left-up 1,1"), log_.end());
}

TEST_F(SdlWindowTest, TitleBandMustTouchSomeDisplay) {
  SDL_Rect bounds;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
  const int right = bounds.x + bounds.w;
  struct Case {
    Rect band;
    bool visible;
  };
  // Bands are left, top, right, bottom with the right edge outside. A band starting at display 0's
  // last column overlaps it by one pixel and counts; one starting just past it does not. A band of
  // zero width counts as empty.
  const Case cases[] = {
      {{16, 15, 290, 25}, true},
      {{-14, 15, 260, 25}, true},  // Left -20 keeps part of the band
      {{right - 1, 15, right + 273, 25}, true},
      {{right, 15, right + 274, 25}, false},
      {{-31994, -31995, -31720, -31985}, false},  // a minimised window's place
      {{100, 100, 100, 110}, false},              // empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app_->IsOnSomeDisplay(c.band), c.visible) << c.band.left << "," << c.band.top;
  }
}

}  // namespace
}  // namespace paxte

namespace paxte {
namespace {

// Without a display SDL would fall back to drivers that draw into memory, and
// the launcher would run where nobody can see or close it.
TEST(SdlApplicationStart, WithoutAnyDisplayItSaysSo) {
  // A console driver could open a display through /dev/dri, so there the start might succeed.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a console display may be usable here";
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // Saved so that later tests in the same process find the dummy driver again.
  const std::string savedDriver = driver != nullptr ? driver : "";
  ::unsetenv("SDL_VIDEODRIVER");
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  try {
    MakeSdlApplication();
    ADD_FAILURE() << "an application started without a display";
  } catch (const PaxteError& e) {
    // The failure must say that a graphical desktop is needed, not merely that SDL failed.
    EXPECT_NE(std::string(e.what()).find("graphical desktop"), std::string::npos) << e.what();
  }
  if (!savedDriver.empty()) ::setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
}

}  // namespace
}  // namespace paxte
