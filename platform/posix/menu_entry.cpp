#include "platform/posix/menu_entry.h"

#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "pixels/png_encoder.h"
#include "platform/posix/desktop_entry.h"
#include "platform/posix/folder_chain.h"
#include "platform/posix/replace_file.h"
#include "platform/posix/stale_temps.h"

namespace paxte {
namespace {

// The window's class, as the X11 windows set it in WM_CLASS.
constexpr const char* kWindowClass = "Paxte";

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

void Write(FileOps& ops, const std::string& file, std::string_view bytes) {
  const std::string folder = FolderOf(file);
  if (const int error = MakeFolderChain(ops, folder)) {
    throw PaxteError("Cannot add the launcher to the menu: the folder \"" + folder +
                     "\" cannot be made: " + std::strerror(error) + ".");
  }
  RemoveStaleTemps(file);
  ReplaceFile(ops, file, TempPathOf(file), bytes);
}

}  // namespace

MenuPlaces MenuPlacesFor(const std::string& dataDir, const std::string& programPath, int iconSize) {
  const std::string id = DesktopEntryId(programPath);
  const std::string size = std::to_string(iconSize);
  return {.programPath = programPath,
          .entryFile = dataDir + "/applications/" + id + ".desktop",
          .iconFile = dataDir + "/icons/hicolor/" + size + "x" + size + "/apps/" + id + ".png",
          .iconName = id};
}

std::vector<std::string> AddToMenu(FileOps& ops, const MenuPlaces& places, const Bitmap& icon) {
  // Made first, so that a path no entry can hold changes nothing on disk.
  const std::string entry = DesktopEntryText({.programPath = places.programPath,
                                              .folder = FolderOf(places.programPath),
                                              .iconName = places.iconName,
                                              .windowClass = kWindowClass});
  Write(ops, places.iconFile, EncodePng(icon));
  Write(ops, places.entryFile, entry);
  return {places.iconFile, places.entryFile};
}

std::vector<std::string> RemoveFromMenu(FileOps& ops, const MenuPlaces& places) {
  std::vector<std::string> removed;
  for (const std::string& file : {places.entryFile, places.iconFile}) {
    const int error = ops.Unlink(file);
    if (error == ENOENT) continue;
    if (error != 0) {
      throw PaxteError("Cannot take the launcher out of the menu: \"" + file +
                       "\" cannot be removed: " + std::strerror(error) + ".");
    }
    removed.push_back(file);
  }
  return removed;
}

}  // namespace paxte
