#pragma once

#include <string>

#include "core/own_path.h"
#include "core/text/list_text_rules.h"

namespace paxte {

// What the viewer launch asks of the system: whether the step file is there,
// and starting the viewer. The viewer comes in both its forms (the folder's
// text in the system code page, and the path the system opens); the step
// file comes in the forms its list gave.
class ViewerStarter {
 public:
  virtual ~ViewerStarter() = default;
  // True when a regular file of that name exists; a directory does not count.
  // A relative name is taken from the current directory.
  virtual bool FileExists(const StepFileName& name) = 0;
  // Starts `file` with the step file as its one argument, in the current
  // directory, without waiting for it. Throws PaxteError naming the file (its
  // text) and the reason when it cannot be started.
  virtual void Open(const OwnPath& file, const StepFileName& stepFile) = 0;
  // The current directory, ending with its separator; empty when the system
  // cannot tell it.
  virtual std::string CurrentFolder() = 0;
};

}  // namespace paxte
