#pragma once

#include <string>

#include "core/dialog_text.h"

namespace paxte {

// The one way the launcher tells the player that something went wrong: the
// standard error box for errors, and the beep and dialog of the missing step
// file. The application object of each backend is one.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // The message (ANSI bytes) in a modal error box.
  virtual void ShowErrorBox(const std::string& message) = 0;
  virtual void ErrorBeep() = 0;
  // A modal error dialog with a single OK button.
  virtual void ShowErrorDialog(const DialogText& text) = 0;
};

}  // namespace paxte
