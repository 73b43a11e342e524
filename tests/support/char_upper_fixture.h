#pragma once

// What CharUpperA gives under wine for every character of a code page that it
// changes, as tools/char_upper printed it once (core/tests/char_upper/).

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace paxte::test_support {

struct WineCapital {
  std::string upper;
  bool bestFit = false;  // a look-alike, not the character's own capital
};

// Lower-case bytes (one character, one or two bytes) to what wine made of them.
using WineCapitals = std::map<std::string, WineCapital>;

inline std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
  }
  return bytes;
}

inline WineCapitals ReadWineCapitals(int codePage) {
  const std::string path = std::string(PAXTE_CHAR_UPPER_DIR) + "/cp" + std::to_string(codePage) + ".txt";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::string line;
  std::getline(in, line);
  if (line != "acp=" + std::to_string(codePage)) throw std::runtime_error(path + " is of another code page");
  WineCapitals capitals;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string lower, upper, fit;
    fields >> lower >> upper >> fit;
    capitals[FromHex(lower)] = {FromHex(upper), fit == "fit"};
  }
  return capitals;
}

// The code pages the fixture holds: every ANSI code page the Linux program
// may take a list in.
inline constexpr int kFixtureCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                                            1252, 1253, 1254, 1255, 1256, 1257, 1258};

}  // namespace paxte::test_support
