// The keyboard on both windows: what each key does to the choice and the
// windows, and the mark that shows where the keyboard is, pixel for pixel at
// every scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pictures.h"
#include "pixels/bmp_decoder.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/choice_print.h"
#include "tests/support/fake_launcher.h"
#include "ui/main_window.h"
#include "ui/song_keys.h"
#include "ui/song_window.h"

namespace paxte {
namespace {

using test_support::FakeLauncher;

KeyStroke Press(Key key) { return {.key = key}; }
KeyStroke Shifted(Key key) { return {.key = key, .shift = true}; }
KeyStroke Repeat(Key key) { return {.key = key, .repeat = true}; }

struct Choice {
  int mode, rank, edition;
  bool about;
};

// One key on the main face from a choice: the choice after it, and what else
// happened ("songs": the song window opened; "launch": the viewer started).
TEST(MainKeys, EachKeyWorksItsElementAsAClickDoes) {
  const struct {
    KeyStroke stroke;
    Choice before;
    Choice after;
    const char* did;
  } cases[] = {
      {Press(Key::M), {1, 1, 1, false}, {2, 1, 1, false}, ""},
      {Press(Key::M), {3, 1, 1, false}, {1, 1, 1, false}, ""},
      {Shifted(Key::M), {1, 1, 1, false}, {3, 1, 1, false}, ""},
      {Shifted(Key::M), {2, 1, 1, false}, {1, 1, 1, false}, ""},
      {Press(Key::R), {1, 1, 1, false}, {1, 2, 1, false}, ""},
      {Shifted(Key::R), {1, 1, 1, false}, {1, 3, 1, false}, ""},
      {Shifted(Key::R), {1, 3, 3, false}, {1, 5, 3, false}, ""},  // 2.0: Another back to Basic
      {Press(Key::E), {1, 1, 1, false}, {1, 1, 2, false}, ""},
      {Shifted(Key::E), {1, 1, 1, false}, {1, 5, 3, false}, ""},  // 1.0 Normal back to 2.0 Basic
      {Shifted(Key::E), {1, 4, 2, false}, {1, 3, 1, false}, ""},  // 1.5 Maniac back: 1.0 has none
      {Press(Key::Enter), {1, 1, 1, false}, {1, 1, 1, false}, "songs "},
      {Press(Key::Space), {2, 2, 2, false}, {2, 2, 2, false}, "songs "},
      {Press(Key::V), {1, 1, 1, false}, {1, 1, 1, false}, "launch "},
      {Shifted(Key::V), {1, 1, 1, false}, {1, 1, 1, false}, "launch "},
      {Press(Key::V), {1, 4, 1, false}, {1, 4, 1, false}, ""},  // 1.0 Maniac: no chart
      {Press(Key::I), {1, 1, 1, false}, {1, 1, 1, true}, ""},
      {Press(Key::F1), {1, 1, 1, true}, {1, 1, 1, false}, ""},
      {Shifted(Key::I), {1, 1, 1, true}, {1, 1, 1, false}, ""},
      // The information face takes only its own key, as it takes only the right click.
      {Press(Key::M), {1, 1, 1, true}, {1, 1, 1, true}, ""},
      {Press(Key::Enter), {1, 1, 1, true}, {1, 1, 1, true}, ""},
      {Press(Key::V), {1, 1, 1, true}, {1, 1, 1, true}, ""},
      // A held key acts once: its repeats do nothing.
      {Repeat(Key::M), {1, 1, 1, false}, {1, 1, 1, false}, ""},
      {Repeat(Key::Enter), {1, 1, 1, false}, {1, 1, 1, false}, ""},
      {Repeat(Key::V), {1, 1, 1, false}, {1, 1, 1, false}, ""},
      {Repeat(Key::I), {1, 1, 1, false}, {1, 1, 1, false}, ""},
      // Keys of no use on the main face.
      {Press(Key::Escape), {1, 1, 1, false}, {1, 1, 1, false}, ""},
      {Press(Key::Down), {1, 1, 1, false}, {1, 1, 1, false}, ""},
      {Press(Key::Digit1), {1, 1, 1, false}, {1, 1, 1, false}, ""},
  };
  for (const auto& c : cases) {
    FakeLauncher l({10, 10, 1, c.before.mode, c.before.rank, c.before.edition, 1});
    l.shell.files["E1-1"] = true;  // edition 1's single Normal of song 1 is there
    if (c.before.about) l.main.OnKey(Press(Key::I));
    l.songWindow().whileModal = [](FakeWindow& w) { w.Events().OnKey(Press(Key::Escape)); };
    const std::string what = "key " + std::to_string(static_cast<int>(c.stroke.key)) +
                             (c.stroke.shift ? " with Shift" : "") + (c.stroke.repeat ? " repeated" : "") +
                             " from mode " + std::to_string(c.before.mode) + " rank " +
                             std::to_string(c.before.rank) + " edition " + std::to_string(c.before.edition);
    l.main.OnKey(c.stroke);
    std::string did;
    if (l.songWindow().Modals() != 0) did += "songs ";
    if (!l.shell.calls.empty()) did += "launch ";
    EXPECT_EQ(did, c.did) << what;
    EXPECT_EQ(StoredValue(l.state.CurrentMode()), c.after.mode) << what;
    EXPECT_EQ(StoredValue(l.state.CurrentRank()), c.after.rank) << what;
    EXPECT_EQ(StoredValue(l.state.CurrentEdition()), c.after.edition) << what;
    EXPECT_EQ(l.state.AboutShown(), c.after.about) << what;
  }
}

// The mark on the 32 songs, one key from a mark: where it goes and what the
// window does.
TEST(SongKey, MovesInsideTheGridTypesNumbersAndPicks) {
  using enum SongKeyAct;
  const struct {
    SongMark before;
    KeyStroke stroke;
    SongMark after;
    SongKeyAct act;
  } cases[] = {
      {{5}, Press(Key::Up), {4}, Mark},
      {{1}, Press(Key::Up), {1}, Mark},  // the top of a column
      {{17}, Press(Key::Up), {17}, Mark},
      {{5}, Press(Key::Down), {6}, Mark},
      {{16}, Press(Key::Down), {16}, Mark},  // the bottom of a column
      {{32}, Press(Key::Down), {32}, Mark},
      {{3}, Press(Key::Right), {19}, Mark},
      {{19}, Press(Key::Right), {19}, Mark},  // the right column is the last
      {{19}, Press(Key::Left), {3}, Mark},
      {{3}, Press(Key::Left), {3}, Mark},
      {{20}, Press(Key::Home), {1}, Mark},
      {{2}, Press(Key::End), {32}, Mark},
      {{5}, Repeat(Key::Down), {6}, Mark},  // a held arrow goes on
      {{5}, Shifted(Key::Down), {6}, Mark},
      {{7}, Press(Key::Enter), {7}, Pick},
      {{7}, Press(Key::Space), {7}, Pick},
      {{7}, Repeat(Key::Enter), {7}, Nothing},
      {{7}, Press(Key::Escape), {7}, Back},
      {{7}, Press(Key::M), {7}, Nothing},
      // A song's two-digit number.
      {{7}, Press(Key::Digit1), {7, 1}, Mark},
      {{7, 1}, Press(Key::Digit6), {16}, Mark},
      {{7, 3}, Press(Key::Digit2), {32}, Mark},
      {{7, 0}, Press(Key::Digit9), {9}, Mark},
      {{7, 3}, Press(Key::Digit3), {7}, Mark},  // 33: no song
      {{7, 0}, Press(Key::Digit0), {7}, Mark},  // 00: no song
      {{7}, Press(Key::Digit4), {7}, Mark},     // no number starts with 4
      {{7, 1}, Repeat(Key::Digit1), {7, 1}, Nothing},
      {{7, 1}, Press(Key::Down), {8}, Mark},    // any other key ends the number
      {{7, 2}, Press(Key::Enter), {7}, Pick},
      {{0}, Press(Key::Down), {2}, Mark},       // a mark outside the grid starts at 1
  };
  for (const auto& c : cases) {
    const SongKeyResult result = SongKey(c.before, c.stroke);
    const std::string what = "key " + std::to_string(static_cast<int>(c.stroke.key)) + " from " +
                             std::to_string(c.before.slot) + "/" + std::to_string(c.before.firstDigit);
    EXPECT_EQ(result.mark, c.after) << what;
    EXPECT_EQ(result.act, c.act) << what;
  }
}

// A pick by key follows the click's rule: edition 1 has no song 4, so Enter
// there keeps the window open; its song 16 is picked.
TEST(SongWindowKeys, EnterPicksTheMarkedSongWhereTheEditionHasIt) {
  FakeLauncher l({10, 10, 3, 1, 1, 1, 1});
  l.songWindow().whileModal = [&](FakeWindow& w) {
    w.Events().OnKey(Press(Key::Down));  // song 4
    w.Events().OnKey(Press(Key::Enter));
    EXPECT_TRUE(w.IsVisible());
    for (const Key k : {Key::Digit1, Key::Digit6, Key::Space}) w.Events().OnKey(Press(k));
    EXPECT_FALSE(w.IsVisible());
  };
  l.main.OnKey(Press(Key::Enter));
  EXPECT_EQ(l.state.Song(), 16);
  EXPECT_EQ(l.songWindow().Modals(), 1);
}

// The mark starts on the current song: Enter at once keeps it; Escape goes back.
TEST(SongWindowKeys, TheMarkStartsOnTheCurrentSong) {
  FakeLauncher l({10, 10, 20, 1, 1, 3, 1});
  l.songWindow().whileModal = [](FakeWindow& w) {
    w.Events().OnKey(Press(Key::Up));
    w.Events().OnKey(Press(Key::Left));
    w.Events().OnKey(Press(Key::Enter));
  };
  l.main.OnLeftUp(150, 30);
  EXPECT_EQ(l.state.Song(), 3);
  l.songWindow().whileModal = [](FakeWindow& w) { w.Events().OnKey(Press(Key::Enter)); };
  l.main.OnKey(Press(Key::Enter));
  EXPECT_EQ(l.state.Song(), 3);
}

// --- the mark ----------------------------------------------------------------------------------

// `face` with the pixels just inside the edges of `r` set to `colour`, written
// out here rather than through the drawing code under test.
Bitmap WithFrame(Bitmap face, Rect r, std::uint32_t colour) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1) face.Set(x, y, colour);
    }
  }
  return face;
}

Bitmap Enlarged(const Bitmap& face, int scale) {
  Bitmap screen(face.Width() * scale, face.Height() * scale);
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) screen.Set(x, y, face.At(x / scale, y / scale));
  return screen;
}

// The face a mouse player sees for the state as it stands.
Bitmap PlainFace(const LauncherState& state) {
  Bitmap face(kMainWidth, kMainHeight);
  ComposeMainFace(state, MainPictures::FromAssets(), face);
  return face;
}

// The skin has no picture for the mark: it is drawn as a frame one face pixel
// wide just inside the element's place, in the colour of the face's rim.
TEST(KeyboardMark, FramesTheElementTheKeyWorkedAtEveryScale) {
  const std::uint32_t rim = DecodeBmp(PictureBytes("img_main")).At(0, 0);
  const struct {
    Key key;
    Rect frame;
  } cases[] = {
      {Key::M, {94, 42, 202, 59}},
      {Key::R, {121, 63, 229, 80}},
      {Key::E, {0, 69, 102, 105}},
      {Key::V, {230, 40, 359, 99}},
      {Key::Enter, {106, 20, 305, 40}},
  };
  for (int scale = 1; scale <= 4; ++scale) {
    for (const auto& c : cases) {
      SCOPED_TRACE("scale " + std::to_string(scale) + " key " + std::to_string(static_cast<int>(c.key)));
      FakeLauncher l({10, 10, 1, 1, 1, 1, 1}, scale);
      l.shell.files["E1-1"] = true;
      l.songWindow().whileModal = [](FakeWindow& w) { w.Events().OnKey(Press(Key::Escape)); };
      ASSERT_EQ(l.mainWindow().Shown(), PlainFace(l.state));  // no mark before a key
      l.main.OnKey(Press(c.key));
      const Bitmap expected = WithFrame(PlainFace(l.state), c.frame, rim);
      EXPECT_EQ(l.mainWindow().Shown(), expected);
      EXPECT_EQ(l.mainWindow().Screen(), Enlarged(expected, scale));
      // The information face covers every element: no mark on it, and the
      // mark is back on the main face.
      l.main.OnKey(Press(Key::I));
      EXPECT_EQ(l.mainWindow().Shown(), PlainFace(l.state));
      l.main.OnKey(Press(Key::F1));
      EXPECT_EQ(l.mainWindow().Shown(), expected);
      // A press of the mouse: the player has left the keyboard.
      l.main.OnLeftDown(5, 50);
      EXPECT_EQ(l.mainWindow().Shown(), PlainFace(l.state));
      EXPECT_EQ(l.mainWindow().Screen(), Enlarged(PlainFace(l.state), scale));
    }
  }
}

// The song window opened from the keyboard shows the mark at once on the
// current song's name; each move draws the cell it left again as the screen
// has it. Opened by a click it shows none until a key is used.
TEST(KeyboardMark, FramesTheMarkedSongAtEveryScale) {
  const Bitmap screen = DecodeBmp(PictureBytes("img_15"));
  const std::uint32_t rim = screen.At(0, 0);
  const Rect song2{25, 70, 267, 94}, song18{286, 70, 494, 94}, song32{286, 406, 494, 430};
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    FakeLauncher l({10, 10, 2, 1, 1, 2, 1}, scale);
    std::vector<Bitmap> shown;
    const auto look = [&](FakeWindow& w) {
      shown.push_back(w.Shown());
      EXPECT_EQ(w.Screen(), Enlarged(w.Shown(), scale));
    };
    l.songWindow().whileModal = [&](FakeWindow& w) {
      look(w);
      for (const Key k : {Key::Right, Key::End, Key::Escape}) {
        w.Events().OnKey(Press(k));
        if (w.IsVisible()) look(w);
      }
    };
    l.main.OnKey(Press(Key::Enter));
    l.songWindow().whileModal = [&](FakeWindow& w) {
      look(w);
      w.Events().OnKey(Press(Key::Down));
      look(w);
      w.Events().OnLeftDown(300, 20);  // a drag: the mark goes
      look(w);
      w.Events().OnRightDown(5, 5);
    };
    l.main.OnLeftUp(150, 30);
    const std::vector<Bitmap> expected = {
        WithFrame(screen, song2, rim), WithFrame(screen, song18, rim), WithFrame(screen, song32, rim),
        screen, WithFrame(screen, {25, 94, 267, 118}, rim), screen,
    };
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(shown[i] == expected[i]) << "face " << i;
  }
}

}  // namespace
}  // namespace paxte
