// Pictures compiled in as byte arrays (see embed_pictures.cpp).
#include "assets/embedded_pictures.h"
#include "assets/pictures.h"
#include "assets/unknown_picture.h"

namespace paxte {

namespace {

// Searches the build-time table by exact name, front to back. ThrowUnknownPicture is [[noreturn]],
// so no return statement is needed after the loop.
const EmbeddedPicture& Embedded(std::string_view name) {
  for (const EmbeddedPicture& picture : EmbeddedPictures()) {
    if (picture.name == name) return picture;
  }
  ThrowUnknownPicture(name);
}

}  // namespace

std::span<const std::uint8_t> PictureBytes(std::string_view name) { return Embedded(name).bytes; }

std::span<const std::uint32_t> PictureRowStarts(std::string_view name) {
  return Embedded(name).rowStarts;
}

}  // namespace paxte
