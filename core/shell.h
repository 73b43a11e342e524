#pragma once

#include <string>

#include "core/dialog_text.h"

namespace paxte {

// The system services the viewer launch needs. Texts are ANSI bytes in the
// system code page, as the step lists hold them.
class Shell {
 public:
  virtual ~Shell() = default;
  // True when a regular file of that name exists; a directory does not count.
  // A relative name is taken from the current directory.
  virtual bool FileExists(const std::string& name) = 0;
  // Starts `file` with `parameter` as its one argument, in the current directory,
  // without waiting for it. Throws PaxteError naming the file and the reason
  // when it cannot be started.
  virtual void Open(const std::string& file, const std::string& parameter) = 0;
  // The current directory, ending with its separator; empty when the system
  // cannot tell it.
  virtual std::string CurrentFolder() = 0;
  virtual void ErrorBeep() = 0;
  // A modal error dialog with a single OK button.
  virtual void ShowErrorDialog(const DialogText& text) = 0;
};

}  // namespace paxte
