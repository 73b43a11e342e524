// Pictures stored as RCDATA resources of the executable (see paxte.rc).
#include <windows.h>

#include <algorithm>
#include <string>

#include "assets/picture_names.h"
#include "assets/pictures.h"
#include "assets/unknown_picture.h"

namespace paxte {

// The resources are the BMP files as they are: a strip is decoded by reading
// the codes before it.
std::span<const std::uint32_t> PictureRowStarts(std::string_view name) {
  if (std::find(kPictureNames.begin(), kPictureNames.end(), name) == kPictureNames.end()) {
    ThrowUnknownPicture(name);
  }
  return {};
}

std::span<const std::uint8_t> PictureBytes(std::string_view name) {
  // Resource names match without regard to case; the check keeps names exact,
  // as on every other platform.
  if (std::find(kPictureNames.begin(), kPictureNames.end(), name) == kPictureNames.end()) {
    ThrowUnknownPicture(name);
  }
  const std::string resource(name);
  HRSRC found = FindResourceA(nullptr, resource.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) ThrowUnknownPicture(name);
  return {static_cast<const std::uint8_t*>(data), SizeofResource(nullptr, found)};
}

}  // namespace paxte
