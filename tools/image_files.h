#pragma once

#include <string>

#include "pixels/bitmap.h"

namespace paxte::tools {

// Binary PPM (P6), 8 bits a channel: what the window tests read back.
std::string EncodePpm(const Bitmap& image);

// A truecolour PNG whose deflate stream uses stored blocks only: exact and
// dependency-free, though large; recompress it for anything that is kept.
std::string EncodePng(const Bitmap& image);

// Writes EncodePng or EncodePpm by the name's ending (".png" or ".ppm").
// Throws PaxteError naming the file for another ending or a failed write.
void WriteImage(const std::string& path, const Bitmap& image);

}  // namespace paxte::tools
