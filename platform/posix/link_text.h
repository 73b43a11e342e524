#pragma once

#include <string>

namespace paxte {

// The text of the symbolic link `link`, whole however long it is. Returns 0 or
// the errno value of the failure.
int ReadLinkText(const std::string& link, std::string& text);

}  // namespace paxte
