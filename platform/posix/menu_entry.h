#pragma once

#include <string>
#include <vector>

#include "pixels/bitmap.h"
#include "platform/posix/file_ops.h"

namespace paxte {

// Where one copy's menu entry and icon lie below the user's data folder
// ($XDG_DATA_HOME, or ~/.local/share): applications/ID.desktop and, in the
// hicolor icon theme, icons/hicolor/NxN/apps/ID.png.
struct MenuPlaces {
  std::string programPath;
  std::string entryFile;
  std::string iconFile;
  std::string iconName;
};

MenuPlaces MenuPlacesFor(const std::string& dataFolder, const std::string& programPath, int iconSize);

// Writes the icon, then the entry, each replaced whole or not at all, making
// the folders they need; an entry written before for the same folder is
// replaced. Returns the files written, in order. Throws PaxteError.
std::vector<std::string> AddToMenu(FileOps& ops, const MenuPlaces& places, const Bitmap& icon);

// Removes the entry, then its icon; returns the files that were there and are
// gone. Throws PaxteError when one cannot be removed.
std::vector<std::string> RemoveFromMenu(FileOps& ops, const MenuPlaces& places);

}  // namespace paxte
