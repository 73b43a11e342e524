#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/viewer_starter.h"
#include "platform/posix/text/list_code_page.h"

namespace paxte {

// The viewer started on Linux: the Windows-style names of the step lists are
// resolved by Windows rules, and the viewer is started directly, never
// through a shell. A step file is also looked for spelled in the character
// set of `locale`, where that is not UTF-8.
std::unique_ptr<ViewerStarter> MakePosixViewerStarter(const std::string& locale = UserLocale());

// The locale's character set as the starter reads it: called once, at the
// first name that needs it (names of ASCII alone never do).
using LocaleCharsetSource = std::function<std::unique_ptr<LocaleCharset>()>;
std::unique_ptr<ViewerStarter> MakePosixViewerStarter(LocaleCharsetSource source);

}  // namespace paxte
