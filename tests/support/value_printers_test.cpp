/*
 * Checks that gtest prints each compared value as readable text, through the PrintTo overloads
 * that every test program takes first. For a step file name, the bytes appear in quotes with
 * non-ASCII bytes as \xHH, followed by its encoding, its code page and any list bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/choice.h"
#include "core/editions.h"
#include "core/selection_rules.h"
#include "core/text/list_text_rules.h"
#include "pixels/bitmap.h"

// A failing comparison names the values it compared: these are the texts.
namespace paxte {
namespace {

TEST(ValuePrinters, ShowTheValuesAsText) {
  StepFileName other{"CAF\xC9.STP", TextEncoding::Ansi, 1252};
  StepFileName name{"CAF\xC3\x89.STP", TextEncoding::Utf8, 1252, "caf\xE9.stp"};
  // This alternative reading is printed after "or", once the first name's parenthesis has closed.
  name.otherReadings.push_back(other);
  const struct {
    std::string printed;
    std::string expected;
  } cases[] = {
      {testing::PrintToString(EditionRank{Edition::V15, Rank::Maniac}), "{V15, Maniac}"},
      {testing::PrintToString(Rect{1, 2, 103, 40}),
       "{.left = 1, .top = 2, .right = 103, .bottom = 40}"},
      {testing::PrintToString(WindowPos{.left = 140, .top = 1200}), "{.left = 140, .top = 1200}"},
      {testing::PrintToString(StepFileName{"STEPS\\E1_3.STP"}),
       "\"STEPS\\E1_3.STP\" (system bytes, the system's code page)"},
      {testing::PrintToString(name),
       "\"CAF\\xC3\\x89.STP\" (UTF-8, code page 1252, list bytes \"caf\\xE9.stp\") or "
       "\"CAF\\xC9.STP\" (system bytes, code page 1252)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

}  // namespace
}  // namespace paxte
