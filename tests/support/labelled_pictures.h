#pragma once

#include <cstdint>

#include "pixels/bitmap.h"
#include "ui/main_face.h"

namespace paxte::test_support {

// Every pixel of a test picture names its picture and its place:
// id << 19 | x << 9 | y. A copy that takes one row or column too many or too
// few, or from the wrong place, shows a label other than the one expected.
inline std::uint32_t Label(int id, int x, int y) {
  return std::uint32_t(id) << 19 | std::uint32_t(x) << 9 | std::uint32_t(y);
}

struct PictureSize {
  int width, height;
};

// The main window's pictures in the order of MainPictures, at their real sizes.
inline constexpr PictureSize kMainPictureSizes[7] = {{360, 106}, {360, 106}, {398, 321},
                                                     {109, 164}, {129, 59},  {129, 59},
                                                     {103, 111}};

inline Bitmap Labelled(int id, PictureSize size) {
  Bitmap b(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) b.Set(x, y, Label(id, x, y));
  }
  return b;
}

// Labelled stand-ins for the main window's pictures, each resized by `resize`.
template <class Resize>
MainPictures LabelledMainPictures(Resize resize) {
  Bitmap p[7];
  for (int id = 0; id < 7; ++id) p[id] = Labelled(id, resize(kMainPictureSizes[id]));
  return MainPictures{p[0], p[1], p[2], p[3], p[4], p[5], p[6]};
}

inline MainPictures LabelledMainPictures() {
  return LabelledMainPictures([](PictureSize s) { return s; });
}

}  // namespace paxte::test_support
