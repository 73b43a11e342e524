#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/utf8_rules.h"
#include "pixels/bitmap.h"

// The message box's geometry, apart from X: the text wrapped to lines and the
// places of the lines, the OK button and the window, all in device pixels.
namespace paxte::x11 {

// Width in pixels of a run of UTF-8 text, as the box's fonts draw it.
using MeasureText = std::function<int(std::string_view utf8)>;

// `utf8` broken into lines no wider than `maxWidth`: at '\n', after spaces
// (which the break swallows), after '/' and '\', and between Chinese or
// Japanese characters (apart from the pairs Japanese never splits, such as
// before "。" or after "「"). A word wider than a line is cut between
// characters. Empty text has no lines.
std::vector<std::string> WrapText(std::string_view utf8, const MeasureText& measure, int maxWidth);

struct MessageBoxLayout {
  int width = 0;  // the window's client area
  int height = 0;
  std::vector<std::string> lines;
  int textX = 0;       // left edge of every line
  int textY = 0;       // top of the first line
  int lineHeight = 0;  // lines follow each other at this step
  Rect button;         // the OK button
  bool shortened = false;  // lines were left out to keep the box within the height allowed
};

// The box for `utf8` at `scale` (1 to 4): `measure` and `lineHeight` are those
// of the fonts already opened at that scale; every other length is scaled here.
// A box taller than `maxHeight` keeps the lines that fit (one at least), the
// last of them ending in "…".
MessageBoxLayout LayOutMessageBox(std::string_view utf8, const MeasureText& measure,
                                  int lineHeight, int scale, int maxHeight = 1 << 30);

// The text the OK button shows.
inline constexpr std::string_view kOkLabel = "OK";

}  // namespace paxte::x11
