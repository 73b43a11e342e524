/*
 * Feeds raw bytes as the whole of paxte_20.ini through ListTest::Start with a Pick, then resolves
 * the step file. A case with no error words must resolve quietly; a case with them must throw a
 * PaxteError whose message holds every word. Either way, the name and chart status are compared
 * afterwards, so a failed resolve must leave an empty name and ChartStatus::None.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/errors.h"
#include "tests/robustness/list_fixture.h"

namespace paxte {
namespace {

using namespace std::string_literals;
using test_support::ListTest;
using test_support::Pick;

struct ListCase {
  const char* label;
  std::string bytes;  // the whole of paxte_20.ini
  Pick pick;
  // The step file and status the player gets, or, when `error` is set, key
  // words of the message instead.
  std::string stepFile;
  ChartStatus status;
  std::vector<std::string> error;
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.label; }

// Each line starts 00= and ends in CR LF, so Lines(2, "x") gives "00=x\r\n00=x\r\n".
std::string Lines(int count, const std::string& entry) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += "00=" + entry + "\r\n";
  return bytes;
}

constexpr Pick kFirst{1, 1, 5};     // entry 1
constexpr Pick kSecond{1, 1, 3};    // entry 2
constexpr Pick kFourth{1, 2, 5};    // entry 4
constexpr Pick kSixth{1, 3, 5};     // entry 6
constexpr Pick kLast{32, 3, 4};     // entry 256
// An empty list of error words marks a case that must resolve without complaint.
const std::vector<std::string> kNone;

// Worked cases: MixedLineEndings has six entries ended by CR LF, LF, CR, LF, CR LF and CR, and the
// sixth gives F. In LfCrEndsALineAndAnEmptyOne, LF CR ends a and adds an empty line, so the fourth
// entry is c. The s suffix keeps the bytes after the NUL, which must go unread. kLast needs index
// 255, one past a 255-entry list.
const ListCase kCases[] = {
    {"EmptyFile", "", kFirst, "", ChartStatus::None,
     {"paxte_20.ini", "has 0 entries", "index 0 "}},
    {"OneLongLineWithoutEnding", "00=" + std::string(1 << 20, 'a'), kFirst,
     std::string(1 << 20, 'A'), ChartStatus::Ready, kNone},
    {"OneLongLineHasOneEntryOnly", "00=" + std::string(1 << 20, 'a'), kSecond, "",
     ChartStatus::None, {"paxte_20.ini", "has 1 entries", "index 1 "}},
    {"AllNulBytes", std::string(4096, '\0'), kFirst, "", ChartStatus::None,
     {"paxte_20.ini", "has 0 entries", "index 0 "}},
    {"NulEndsTheText", "00=a.dwi\r\n\0" "00=b.dwi\r\n"s, kSecond, "", ChartStatus::None,
     {"paxte_20.ini", "has 1 entries", "index 1 "}},
    {"MixedLineEndings", "00=a\r\n00=b\n00=c\r00=d\n00=e\r\n00=f\r", kSixth, "F",
     ChartStatus::Ready, kNone},
    {"LfCrEndsALineAndAnEmptyOne", "00=a\n\r00=b\r\n00=c\r\n00=d\r\n", kFourth, "C",
     ChartStatus::Ready, kNone},
    {"HighBytesStayAsTheyAre", "00=\x80\xFF\xE9t\xE9 \xA4\xA2.dwi\r\n", kFirst,
     "\x80\xFF\xE9T\xE9 \xA4\xA2.DWI", ChartStatus::Ready, kNone},
    {"HighBytesInTheTagAreCut", "\xE8\x84\x9Arec\r\n", kFirst, "REC", ChartStatus::NotReady,
     kNone},
    {"EntryOfOneByte", "a\r\n", kFirst, "", ChartStatus::Ready, kNone},
    {"EntryOfTwoBytes", "0a\r\n0b\r\n", kSecond, "", ChartStatus::Ready, kNone},
    {"EntryOfTheTagOnly", "00=\r\n", kFirst, "", ChartStatus::Ready, kNone},
    {"FullList", Lines(256, "last.dwi"), kLast, "LAST.DWI", ChartStatus::Ready, kNone},
    {"ListOneShortOfTheTables", Lines(255, "x.dwi"), kLast, "", ChartStatus::None,
     {"paxte_20.ini", "has 255 entries", "index 255 ", "(counted from 0)"}},
    {"CommentsDoNotCount", ";00=x\r\n;00=y\r\n00=z\r\n", kSecond, "", ChartStatus::None,
     {"paxte_20.ini", "has 1 entries", "index 1 "}},
};

class BadListTest : public ListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(BadListTest, GivesTheEntryOrSaysWhichFileAndIndex) {
  const ListCase& c = GetParam();
  Start(c.bytes, c.pick);
  if (c.error.empty()) {
    state.ResolveStepFile();
  } else {
    try {
      state.ResolveStepFile();
      FAIL() << "resolved to \"" << state.CurrentStepFileName().text << "\" without complaint";
    } catch (const PaxteError& e) {
      // Each key word is checked on its own, and any miss is reported with the whole message.
      for (const std::string& words : c.error)
        EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(state.CurrentStepFileName().text, c.stepFile);
  EXPECT_EQ(state.CurrentChartStatus(), c.status);
}

INSTANTIATE_TEST_SUITE_P(Lists, BadListTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace paxte
