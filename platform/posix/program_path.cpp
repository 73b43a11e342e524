/*
 * Reads the target of the /proc/self/exe link as the running program's path and turns a failed
 * read into a PaxteError with the system's reason.
 */
#include "platform/posix/program_path.h"

#include <cstring>

#include "core/errors.h"
#include "platform/posix/link_text.h"

namespace paxte {

std::string OwnProgramPath() {
  std::string path;
  if (const int error = ReadLinkText("/proc/self/exe", path)) {
    throw PaxteError(std::string("Cannot find the program's own file through /proc/self/exe: ") +
                     std::strerror(error) + ".");
  }
  return path;
}

}  // namespace paxte
