/*
 * Checks how stored 32-bit integers are read and written. ParseStoredInt accepts an optional sign
 * with decimal digits, or an unsigned "0x"/"0X" prefix with hexadecimal digits, and gives no value
 * for anything else. FormatStoredInt must write plain decimal that reads back to the same value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/stored_int.h"

namespace paxte {
namespace {

// kMin and kMax are the edges of the accepted range. One past either edge gives no value, and so
// does "0x80000000", so hexadecimal cannot reach a negative number by wraparound.
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

TEST(ParseStoredInt, ReadsDecimalAndHexadecimal) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"10", 10},
      {"-20", -20},
      {"+5", 5},
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"0x1B", 27},
      {"0X1b", 27},
      {"0x0", 0},
      {"0x7FFFFFFF", kMax},
      {"0x00000000001", 1},
      // no value: the reader uses the default
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"12abc", std::nullopt},
      // the first letter past the decimal digits, which hexadecimal takes
      {"a", std::nullopt},
      {"1a", std::nullopt},
      {"-a", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"0x", std::nullopt},
      {"0x80000000", std::nullopt},
      {"0xFFFFFFFF", std::nullopt},
      {"0x1G", std::nullopt},
      {"0x-1", std::nullopt},
      {"0x+1", std::nullopt},
      {"-0x1", std::nullopt},
      {"x1B", std::nullopt},
  };
  // The quotes around the failing input make leading or trailing blanks visible in the message.
  for (const auto& c : cases) EXPECT_EQ(ParseStoredInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatStoredInt, WritesPlainDecimalThatReadsBack) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {{0, "0"}, {10, "10"}, {-20, "-20"}, {kMax, "2147483647"}, {kMin, "-2147483648"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatStoredInt(c.value), c.text);
    // A round trip must hold at both edges, including kMin, whose magnitude is one more than kMax.
    EXPECT_EQ(ParseStoredInt(FormatStoredInt(c.value)), c.value);
  }
}

}  // namespace
}  // namespace paxte
