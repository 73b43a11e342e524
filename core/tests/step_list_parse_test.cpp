/*
 * Tests ParseStepList on raw bytes. It splits lines at CR LF, lone LF or lone CR, stops at the
 * first NUL, and drops one leading byte order mark. It skips lines that start with ';', without
 * counting them. It cuts the first three bytes of each remaining line as its tag and keeps the
 * rest byte for byte.
 */
#include <gtest/gtest.h>

#include "core/step_lists.h"

namespace paxte {
namespace {

using namespace std::string_literals;

TEST(ParseStepList, SplitsLinesAndCutsTags) {
  const struct {
    const char* name;
    std::string bytes;
    StepList entries;
  } cases[] = {
      {"CR LF", "00=a\r\n01=b\r\n", {"a", "b"}},
      {"lone LF and lone CR", "00=a\n01=b\r02=c", {"a", "b", "c"}},
      {"CR CR makes an empty line", "00=a\r\r00=b", {"a", "", "b"}},
      {"LF CR makes an empty line", "00=a\n\r00=b", {"a", "", "b"}},
      {"CR LF LF makes an empty line", "00=a\r\n\n00=b", {"a", "", "b"}},
      {"final line ending adds nothing", "00=a\n", {"a"}},
      {"no final line ending", "00=a", {"a"}},
      {"empty file", "", {}},
      {"a lone line ending is one empty line", "\r\n", {""}},
      {"NUL ends the text", "00=a\r\n00=b\0\r\n00=c"s, {"a", "b"}},
      {"NUL first", "\0" "00=a"s, {}},
      {"comments are skipped and not counted", ";x\r\n00=a\r\n;;\r\n;\r\n00=b", {"a", "b"}},
      {"; later in the line is ordinary", "0;=a;b\r\n00;c\r\n", {"a;b", "c"}},
      {"short lines give empty entries", "0\r\n00\r\n000\r\n0000", {"", "", "", "0"}},
      {"tag is three bytes, not three characters", "\xE8\x84\x9Arest\r\n", {"rest"}},
      {"bytes stay bytes", "00=\xE8\x84\x9A\xFF\x01 x \r\n", {"\xE8\x84\x9A\xFF\x01 x "}},
      {"blanks are kept", "   \r\n00=  a  \r\n", {"", "  a  "}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseStepList(c.bytes), c.entries) << c.name;
}

TEST(ParseStepList, ReadsAListWithAByteOrderMarkAsWithout) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* name;
    std::string bytes;
    StepList entries;
  } cases[] = {
      {"before a comment", bom + ";list\r\n00=a\r\n01=b", {"a", "b"}},
      {"before the first entry", bom + "00=a\r\n01=b", {"a", "b"}},
      {"before a short line", bom + "00\r\n01=b", {"", "b"}},
      {"alone", bom, {}},
      {"before a line ending", bom + "\r\n00=a", {"", "a"}},
      {"before a NUL", bom + "\0" "00=a"s, {}},
      {"only the first mark goes", bom + bom + "0=a", {"0=a"}},
      {"later in the text it is ordinary", "00=a\r\n" + bom + "00=b", {"a", "00=b"}},
      {"two bytes of it are no mark", "\xEF\xBB" "0=a\r\n00=b", {"=a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseStepList(c.bytes), c.entries) << c.name;
}

TEST(ParseStepList, NumbersEntriesAcrossMixedLineEndings) {
  // Builds 500 entries, cycling through five line endings, with a comment line before every
  // seventh entry; this checks that numbering stays aligned over a long mixed file.
  const char* endings[] = {"\r\n", "\n", "\r", "\n\r", "\r\r"};
  std::string bytes;
  StepList expected;
  for (int i = 0; i < 500; ++i) {
    const std::string ending = endings[i % 5];
    // "\n\r" and "\r\r" end a line and then an empty one.
    const bool endsEmptyLine = ending.size() == 2 && ending != "\r\n";
    if (i % 7 == 0) {
      bytes.append(";comment").append(ending);
      // A comment line adds no entry, but when its ending is "\n\r" or "\r\r", the empty line that
      // ending closes still counts.
      if (endsEmptyLine) expected.push_back("");
    }
    std::string entry("e");
    entry += std::to_string(i);
    bytes.append("00=").append(entry).append(ending);
    expected.push_back(entry);
    if (endsEmptyLine) expected.push_back("");
  }
  EXPECT_EQ(ParseStepList(bytes), expected);
}

}  // namespace
}  // namespace paxte
