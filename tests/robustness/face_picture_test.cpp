/*
 * Checks that composing the main face from pictures cut smaller than full size never copies from
 * outside a picture. Every composed pixel is read as a packed picture number and position, so
 * SourceOf can tell where it came from. The fixture writes a marked list for every edition and
 * starts the launcher. The test then walks editions, songs, modes and ranks, composing each face
 * twice, from full and from cropped pictures, and compares pixel by pixel. The about screen is
 * checked last.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <functional>
#include <optional>
#include <string>

#include "platform/fake/memory_settings_store.h"
#include "tests/support/choice_print.h"
#include "tests/support/labelled_pictures.h"
#include "tests/support/program_folder.h"
#include "ui/main_face.h"

namespace paxte {
namespace {

using Size = test_support::PictureSize;

// The buffer starts out as a colour no picture has.
constexpr std::uint32_t kUntouched = 0xFFFFFF;

struct Source {
  int id, x, y;
};

// Bits from 19 up give the picture, the next ten bits x and the low nine bits y; kUntouched
// unpacks to picture 31, which InsidePicture rejects.
Source SourceOf(std::uint32_t colour) {
  return {int(colour >> 19), int(colour >> 9 & 0x3FF), int(colour & 0x1FF)};
}

using Shrink = std::function<Size(Size)>;

MainPictures Pictures(const Shrink& shrink) { return test_support::LabelledMainPictures(shrink); }

// True only for one of the seven pictures at a position inside its cropped size; the Empty crop
// makes every source fall outside.
bool InsidePicture(Source s, const Shrink& shrink) {
  if (s.id < 0 || s.id >= 7) return false;
  const Size size = shrink(test_support::kMainPictureSizes[s.id]);
  return s.x < size.width && s.y < size.height;
}

// Filling with kUntouched first keeps pixels the composition skips recognisable.
Bitmap Compose(const LauncherState& state, const MainPictures& pictures) {
  Bitmap face(kMainWidth, kMainHeight, kUntouched);
  ComposeMainFace(state, pictures, face);
  return face;
}

struct Crop {
  const char* label;
  Shrink shrink;
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const Crop& c, std::ostream* out) { *out << c.label; }

// Each crop is applied to every picture's full size; OneShortEachWay drops the last row and
// column.
const Crop kCrops[] = {
    {"Empty", [](Size) { return Size{0, 0}; }},
    {"OnePixel", [](Size) { return Size{1, 1}; }},
    {"OneShortEachWay", [](Size s) { return Size{s.width - 1, s.height - 1}; }},
    {"LeftHalf", [](Size s) { return Size{s.width / 2, s.height}; }},
    {"TopHalf", [](Size s) { return Size{s.width, s.height / 2}; }},
    {"OneRow", [](Size s) { return Size{s.width, 1}; }},
};

// A face from pictures that are too small shows, at each pixel, what the
// full-size face shows there when that source pixel exists, and otherwise only
// pixels that do exist, or what was beneath. No copy reads outside a picture.
class SmallPictureTest : public ::testing::TestWithParam<Crop> {
 protected:
  SmallPictureTest() {
    for (const EditionRow& row : kEditionRows) WriteMarkedList(row);
    WindowPos pos;
    state.Start(folder.programPath(), pos);
  }

  // Entries cycle through the three statuses, so faces show both overlays.
  void WriteMarkedList(const EditionRow& row) {
    const char* marks[3] = {"rec", "none", "S.DWI"};
    std::string bytes;
    // n % 3 picks the mark, so entry 1 is none, entry 2 is S.DWI, entry 3 is rec, and so on
    // through 256 entries.
    for (int n = 1; n <= 256; ++n) bytes += std::string("00=") + marks[n % 3] + "\r\n";
    folder.WriteFile(row.listFile, bytes);
  }

  void ExpectFaceWithin(const MainPictures& small, const Shrink& shrink) {
    const Bitmap full = Compose(state, fullPictures);
    const Bitmap face = Compose(state, small);
    for (int y = 0; y < kMainHeight; ++y) {
      for (int x = 0; x < kMainWidth; ++x) {
        const std::uint32_t seen = face.At(x, y);
        // Where the full face took a source pixel the crop keeps, the small face must match it
        // exactly; elsewhere it may show only kUntouched or some other surviving source pixel.
        const bool sameAsFull = InsidePicture(SourceOf(full.At(x, y)), shrink);
        const bool ok = sameAsFull ? seen == full.At(x, y)
                                   : seen == kUntouched || InsidePicture(SourceOf(seen), shrink);
        ASSERT_TRUE(ok) << "pixel (" << x << ", " << y << ") of edition " << state.CurrentEdition()
                        << " song " << state.Song() << " mode " << state.CurrentMode() << " rank "
                        << state.CurrentRank() << " is " << std::hex << seen;
      }
    }
  }

  test_support::ProgramFolder folder;
  MemorySettingsStore store;
  LauncherState state{store};
  MainPictures fullPictures = Pictures([](Size s) { return s; });
};

TEST_P(SmallPictureTest, ComposesOnlyFromPixelsThatExist) {
  const Shrink& shrink = GetParam().shrink;
  const MainPictures small = Pictures(shrink);
  // NextEdition, NextMode and NextRank move the state in step with each counter.
  for (std::size_t edition = 0; edition < kEditionCount; ++edition, state.NextEdition()) {
    for (SongSlot song : {1, 16, 17, 32}) {
      state.SetSong(song);
      for (int mode = 0; mode < 3; ++mode, state.NextMode()) {
        for (int rank = 0; rank < 5; ++rank, state.NextRank()) {
          state.ResolveStepFile();
          // Stops at the first bad face instead of checking every later one.
          ASSERT_NO_FATAL_FAILURE(ExpectFaceWithin(small, shrink));
        }
      }
    }
  }
  // The about screen is composed from the same pictures and must keep the same rule.
  state.ToggleAbout();
  ExpectFaceWithin(small, shrink);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SmallPictureTest, ::testing::ValuesIn(kCrops),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace paxte
