#pragma once

#include <cstdint>

#include "pixels/picture.h"

namespace paxte {

// The skin has no picture for the keyboard mark: it is an outline just inside
// the marked place, in the colour of the picture's rim, its corner pixel.
inline std::uint32_t MarkColour(const Picture& face) { return face.At(0, 0); }

}  // namespace paxte
