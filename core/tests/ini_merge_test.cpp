#include <gtest/gtest.h>

#include <string>

#include "core/ini_text.h"
#include "core/settings_values.h"

namespace paxte {
namespace {

const Settings kSaved =
    SettingsToWrite({.top = 12, .left = -34, .song = 27, .mode = 3, .rank = 4, .edition = 2});

// Old files whose last line ends in a lone CR: the save must finish that line
// as CR LF, not add a second CR that turns a header into an ordinary line.
TEST(SettingsMerge, ALastLineEndingInALoneCrStaysTheSameLine) {
  const struct {
    const char* label;
    std::string old;
    std::string keptSection;  // another launcher's section, as a reader sees it
  } cases[] = {
      {"our header last", "[Other]\r\nA=1\r\n[PAXTE]\r", "[Other]\r\nA=1\r\n"},
      {"no section of ours yet", "[Other]\r\nA=1\r", "[Other]\r\nA=1\r\n"},
      {"no section of ours yet, LF file", "; note\n[Other]\nA=1\r", "[Other]\nA=1\r\n"},
      {"one line only, cut after its CR", "; mine\r", "; mine\r\n"},
  };
  for (const auto& c : cases) {
    const std::string written = WriteIniSettings(c.old, kSaved);
    EXPECT_EQ(ReadIniSettings(written), kSaved) << c.label << ":\n" << written;
    EXPECT_NE(written.find(c.keptSection), std::string::npos) << c.label << ":\n" << written;
    EXPECT_EQ(written.find("\r\r"), std::string::npos) << c.label << ":\n" << written;
    EXPECT_EQ(WriteIniSettings(written, kSaved), written) << c.label;
  }
}

}  // namespace
}  // namespace paxte
