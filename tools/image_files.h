#pragma once

#include <string>

#include "pixels/bitmap.h"

namespace paxte::tools {

// Binary PPM (P6), 8 bits a channel: what the window tests read back.
std::string EncodePpm(const Bitmap& image);

// Writes EncodePpm to a file whose name ends in ".ppm" (ImageMagick turns it
// into anything else). Throws PaxteError naming the file for another ending or
// a failed write.
void WriteImage(const std::string& path, const Bitmap& image);

}  // namespace paxte::tools
