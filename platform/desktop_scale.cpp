#include "platform/desktop_scale.h"

#include <algorithm>

#include "pixels/scaled_present.h"

namespace paxte {

int ScaleForDpi(double dpi) {
  if (!(dpi > 0)) return kMinScale;
  // Clamped before rounding, so no density can overflow the conversion.
  const double ratio = std::min(dpi / 96.0, double{kMaxScale});
  // Half rounds up, as lround does for a positive ratio.
  return std::clamp(static_cast<int>(ratio + 0.5), kMinScale, kMaxScale);
}

int FittingScale(int desktopScale, const Rect& workArea, int width, int height) {
  for (int scale = std::min(desktopScale, kMaxScale); scale > kMinScale; --scale) {
    if (width * scale <= workArea.Width() && height * scale <= workArea.Height()) return scale;
  }
  return kMinScale;
}

int ToLogical(int physical, int scale) {
  const int quotient = physical / scale;
  return physical % scale < 0 ? quotient - 1 : quotient;
}

}  // namespace paxte
