#pragma once

namespace paxte {

// How a text's bytes are read: UTF-8 (our fixed texts, names the system code
// page cannot spell) or ANSI, the system's code page (paths, list entries).
enum class TextEncoding { Utf8, Ansi };

}  // namespace paxte
