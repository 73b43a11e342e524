/*
 * Turns the arguments after the program's name into one ProgramAction and holds the text that
 * --help prints. The first argument is matched against a fixed table of exact option spellings. An
 * empty list means the launcher runs, while two or more arguments, or one not in the table, throw
 * UsageError with a message that names the problem.
 */
#include "app/command_line.h"

#include <string>

#include "app/list_files_text.h"

namespace paxte {
namespace {

// Matching is exact and case-sensitive, so "--VERSION" is unknown. Each accepted option needs a
// row here.
constexpr struct {
  std::string_view option;
  ProgramAction action;
} kOptions[] = {
    {"--version", ProgramAction::PrintVersion},
    {"--help", ProgramAction::PrintHelp},
    {"--add-to-menu", ProgramAction::AddToMenu},
    {"--remove-from-menu", ProgramAction::RemoveFromMenu},
};

}  // namespace

// PAXTE_LIST_FILES_TEXT is joined in by literal concatenation, and a test checks that it reads as
// the edition rows' list files joined by commas and "and".
const char* const kHelpText =
    "Usage: paxte [OPTION]\n"
    "PAXTE picks a song, a play mode, a difficulty rank and an edition of the dance\n"
    "game with the mouse or the keyboard, and starts the step viewer zoba.exe with\n"
    "the step file of that choice. Keep it in the folder that holds zoba.exe and\n"
    "the step lists\n" PAXTE_LIST_FILES_TEXT ".\n"
    "It keeps the last choice and its window's place in\n"
    "$XDG_CONFIG_HOME/Halvoria/PAXTE.ini (~/.config/Halvoria/PAXTE.ini without it).\n"
    "\n"
    "Keys in the main window: Enter or Space opens the song window; M, R and E\n"
    "step the mode, the rank and the edition, Shift+M, Shift+R and Shift+E step\n"
    "back; V starts the viewer; I or F1 shows or hides the information face.\n"
    "Keys in the song window: the arrow keys, Home and End move the mark over the\n"
    "songs, a song's two-digit number (07, 32) marks it, Enter or Space picks the\n"
    "marked song and Escape goes back.\n"
    "\n"
    "  --add-to-menu       add this copy to the desktop's application menu, with its\n"
    "                      icon (in $XDG_DATA_HOME, ~/.local/share without it)\n"
    "  --remove-from-menu  take this copy's menu entry and icon away again, and those\n"
    "                      of copies moved or deleted since\n"
    "  --version           print the version and end\n"
    "  --help              print this text and end\n";

ProgramAction ActionOf(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return ProgramAction::Run;
  // The count is checked before the table, so two known options still fail with this message
  // rather than taking the first.
  if (arguments.size() > 1) throw UsageError("takes one option at most");
  for (const auto& known : kOptions) {
    if (arguments[0] == known.option) return known.action;
  }
  throw UsageError("unknown option \"" + std::string(arguments[0]) + "\"");
}

}  // namespace paxte
