/*
 * Adds a launcher to the desktop menu and takes it out again. MenuPlacesFor derives the entry and
 * icon paths below a data folder. AddToMenu writes the PNG icon first and then the .desktop text,
 * each through Write. If the entry does not land, AddToMenu removes an icon it created, so no icon
 * is left without an entry. RemoveFromMenu unlinks both files. All disk work goes through the
 * FileOps passed in.
 */
#include "platform/posix/menu_entry.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "pixels/png_encoder.h"
#include "platform/posix/desktop_entry.h"
#include "platform/posix/file_paths.h"
#include "platform/posix/folder_chain.h"
#include "platform/posix/replace_file.h"
#include "platform/posix/stale_temps.h"

namespace paxte {
namespace {

// The window's class, as the X11 windows set it in WM_CLASS.
constexpr const char* kWindowClass = "Paxte";

constexpr SavedThing kMenuIcon{"Cannot write the menu icon", "The menu is left as it was.",
                               "The menu icon was written to", "It may be lost if the system stops now."};
constexpr SavedThing kMenuEntry{"Cannot write the menu entry", "The menu is left as it was.",
                                "The menu entry was written to", "It may be lost if the system stops now."};

// The folder chain must exist before stale temporaries can be listed and before the temporary is
// created in it; a folder that cannot be made throws before anything is written.
void Write(FileOps& ops, const std::string& file, std::string_view bytes, const SavedThing& thing) {
  const std::string folder = FolderOf(file);
  if (const int error = MakeFolderChain(ops, folder)) {
    throw PaxteError("Cannot add the launcher to the menu: the folder \"" + folder +
                     "\" cannot be made: " + std::strerror(error) + ".");
  }
  RemoveStaleTemps(file);
  ReplaceFile(ops, file, TempPathOf(file), bytes, thing);
}

// Uses lstat, so a dangling link at the path counts as present and is not unlinked later as an
// icon this call made.
bool Exists(const std::string& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0;
}

}  // namespace

// Example: data folder /d, icon size 48 and id X give /d/applications/X.desktop and
// /d/icons/hicolor/48x48/apps/X.png, with X as the icon name.
MenuPlaces MenuPlacesFor(const std::string& dataFolder, const std::string& programPath, int iconSize) {
  const std::string id = DesktopEntryId(programPath);
  const std::string size = std::to_string(iconSize);
  return {.programPath = programPath,
          .entryFile = dataFolder + "/applications/" + id + ".desktop",
          .iconFile = dataFolder + "/icons/hicolor/" + size + "x" + size + "/apps/" + id + ".png",
          .iconName = id};
}

std::vector<std::string> AddToMenu(FileOps& ops, const MenuPlaces& places, const Bitmap& icon) {
  // Made first, so that a path no entry can hold changes nothing on disk.
  const std::string entry = DesktopEntryText({.programPath = places.programPath,
                                              .folder = FolderOf(places.programPath),
                                              .iconName = places.iconName,
                                              .windowClass = kWindowClass});
  // An icon without its entry would stay for ever: no removal finds it.
  const bool hadIcon = Exists(places.iconFile);
  Write(ops, places.iconFile, EncodePng(icon), kMenuIcon);
  try {
    Write(ops, places.entryFile, entry, kMenuEntry);
  } catch (const PaxteError&) {
    // Only the folder's flush fails after the entry is in place.
    std::string now;
    // The entry counts as written only when its file now holds exactly the new text; otherwise an
    // icon that was not there before is unlinked, its result ignored, and the error is rethrown.
    const bool written = ops.ReadFile(places.entryFile, now) == 0 && now == entry;
    if (!hadIcon && !written) ops.Unlink(places.iconFile);
    throw;
  }
  return {places.iconFile, places.entryFile};
}

// A file already missing (ENOENT) is skipped, so a second removal returns an empty list. The entry
// goes first, so a failure on the icon never leaves an entry naming a removed icon.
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
