#pragma once

#include <algorithm>

#include "core/choice.h"
#include "pixels/bitmap.h"

namespace paxte {

// The place nearest to `pos` at which a window of `width` x `height` screen
// pixels lies inside `area` (a monitor, or its work area). A window larger
// than the area keeps its top-left corner on the area's, where its drag band
// and its first rows are.
inline WindowPos KeptInside(WindowPos pos, int width, int height, const Rect& area) {
  const int left = std::max(area.left, std::min(pos.left, area.right - width));
  const int top = std::max(area.top, std::min(pos.top, area.bottom - height));
  return WindowPos{.left = left, .top = top};
}

}  // namespace paxte
