#pragma once

#include <string>

#include "pixels/bitmap.h"

namespace paxte {

// The bitmap as an opaque 8-bit RGB PNG file. The image data is deflated in
// stored (uncompressed) blocks: icons are small, and every PNG reader takes
// them, so no compressor is needed.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace paxte
