#pragma once

#include <string>

#include "core/own_path.h"

namespace paxte {

// What the viewer launch asks of the system: whether the step file is there,
// and starting the viewer. Texts are ANSI bytes in the system code page, as
// the step lists hold them; the viewer comes in both its forms.
class ViewerStarter {
 public:
  virtual ~ViewerStarter() = default;
  // True when a regular file of that name exists; a directory does not count.
  // A relative name is taken from the current directory.
  virtual bool FileExists(const std::string& name) = 0;
  // Starts `file` with `parameter` as its one argument, in the current directory,
  // without waiting for it. Throws PaxteError naming the file (its text) and
  // the reason when it cannot be started.
  virtual void Open(const OwnPath& file, const std::string& parameter) = 0;
  // The current directory, ending with its separator; empty when the system
  // cannot tell it.
  virtual std::string CurrentFolder() = 0;
};

}  // namespace paxte
