// Pictures compiled in as byte arrays (see embed_pictures.cmake).
#include "assets/embedded_pictures.h"
#include "assets/pictures.h"
#include "assets/unknown_picture.h"

namespace paxte {

std::span<const std::uint8_t> PictureBytes(std::string_view name) {
  for (const EmbeddedPicture& picture : EmbeddedPictures()) {
    if (picture.name == name) return picture.bytes;
  }
  ThrowUnknownPicture(name);
}

}  // namespace paxte
