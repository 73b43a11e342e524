// The Linux program: windows straight on Xlib, the per-user settings file,
// and the viewer started directly.
#include <malloc.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/paxte_app.h"
#include "assets/pictures.h"
#include "core/editions.h"
#include "core/errors.h"
#include "pixels/bmp_decoder.h"
#include "platform/posix/config_folder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/gone_copies.h"
#include "platform/posix/menu_entry.h"
#include "platform/posix/posix_file_ops.h"
#include "platform/posix/program_path.h"
#include "platform/posix/resident_pages.h"
#include "platform/posix/text/list_code_page.h"
#include "platform/posix/text/locale_code_pages.h"
#include "platform/x11/x11_backend.h"
#include "ui/song_window.h"
#include "version.h"

namespace {

paxte::Bitmap Icon() { return paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"); }

paxte::MenuPlaces ThisCopysMenuPlaces(const paxte::Bitmap& icon) {
  return paxte::MenuPlacesFor(paxte::CurrentUserDataFolder(), paxte::OwnProgramPath(), icon.Width());
}

int AddToMenu() {
  const paxte::Bitmap icon = Icon();
  for (const std::string& file : paxte::AddToMenu(paxte::PosixFileOps(), ThisCopysMenuPlaces(icon), icon)) {
    std::printf("Wrote %s\n", file.c_str());
  }
  return 0;
}

void PrintRemoved(const std::vector<std::string>& files) {
  for (const std::string& file : files) std::printf("Removed %s\n", file.c_str());
}

// This copy's entry, and those of copies moved or deleted since they were added.
int RemoveFromMenu() {
  const paxte::Bitmap icon = Icon();
  const paxte::MenuPlaces places = ThisCopysMenuPlaces(icon);
  const std::vector<std::string> removed = paxte::RemoveFromMenu(paxte::PosixFileOps(), places);
  const std::vector<paxte::GoneCopy> gone =
      paxte::RemoveGoneCopies(paxte::PosixFileOps(), paxte::CurrentUserDataFolder(), icon.Width());
  if (removed.empty()) {
    std::printf("No menu entry for %s%s\n", places.programPath.c_str(), gone.empty() ? ": nothing removed" : "");
  }
  PrintRemoved(removed);
  for (const paxte::GoneCopy& copy : gone) {
    std::printf("\"%s\" no longer exists; removed its menu entry:\n", copy.programPath.c_str());
    PrintRemoved(copy.removed);
  }
  return 0;
}

// Once the song window has closed: the pages its screens were read from, and
// the heap's free pages, which glibc would otherwise keep for later.
void LetGoAfterSongWindow() {
  for (const paxte::EditionRow& row : paxte::kEditionRows)
    paxte::LetPagesGo(paxte::PictureBytes(row.songScreen));
  malloc_trim(0);
}

int RunLauncher() {
  // Without an X server only the terminal, if any, can be told; past this
  // point a failure is also shown in a box, for a player who started the
  // launcher from a menu (a window with no visual to draw it in, say).
  const paxte::Desktop desktop =
      paxte::MakeX11Desktop(Icon(), {0, 0, paxte::kSongsWidth, paxte::kSongsHeight}, {},
                            LetGoAfterSongWindow);
  try {
    const std::string programPath = paxte::OwnProgramPath();
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    const paxte::PosixListRules lists(paxte::CodePageForLocale(paxte::UserLocale()));
    return paxte::RunPaxte(*desktop.app, *store, *desktop.starter, lists, programPath);
  } catch (const std::exception& e) {
    const std::string message = paxte::MessageOf(e);
    std::fprintf(stderr, "paxte: %s\n", message.c_str());
    desktop.app->ShowErrorBox(message);
    return 1;
  }
}

int Perform(paxte::ProgramAction action) {
  switch (action) {
    case paxte::ProgramAction::Run: return RunLauncher();
    case paxte::ProgramAction::PrintVersion: std::printf("%s\n", paxte::kAppTitle); return 0;
    case paxte::ProgramAction::PrintHelp: std::fputs(paxte::kHelpText, stdout); return 0;
    case paxte::ProgramAction::AddToMenu: return AddToMenu();
    case paxte::ProgramAction::RemoveFromMenu: return RemoveFromMenu();
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Blocks of 64 KB and more (faces, decoded screens) get pages of their
  // own, which go back to the system when freed. glibc would otherwise raise
  // this bound at the first such free, and the song window's face and screens
  // would stay in the heap after it closes.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  try {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Perform(paxte::ActionOf(arguments));
  } catch (const paxte::UsageError& e) {
    std::fprintf(stderr, "paxte: %s. \"paxte --help\" lists the options.\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte: %s\n", paxte::MessageOf(e).c_str());
    return 1;
  }
}
