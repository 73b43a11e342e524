#pragma once

#include <string>
#include <vector>

namespace paxte {

// A message made of fixed texts (UTF-8 in our source) and texts that came from
// the system (ANSI bytes in its code page: paths, list entries). Each backend
// converts the parts by their own encoding, so neither gets garbled.
enum class TextEncoding { Utf8, Ansi };

struct TextPart {
  TextEncoding encoding;
  std::string bytes;
  bool operator==(const TextPart&) const = default;
};

using DialogText = std::vector<TextPart>;

}  // namespace paxte
