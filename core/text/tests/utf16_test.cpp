/*
 * Checks the UTF-16 conversions against one table of characters of every UTF-8 length, written and
 * read back in both byte orders. It then checks that ill-formed UTF-16 is refused, that ill-formed
 * UTF-8 is written as U+FFFD, and that byte-order marks are recognized and produced.
 */
#include "core/text/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace paxte {
namespace {

std::string Utf16Of(std::string_view utf8, Utf16Order order) {
  // The four bytes already in the string show that AppendAsUtf16 appends behind existing content
  // and leaves it untouched; only what follows them is returned.
  std::string bytes = "mark";
  AppendAsUtf16(utf8, order, bytes);
  EXPECT_EQ(bytes.substr(0, 4), "mark");
  return bytes.substr(4);
}

std::string Swapped(std::string bytes) {
  // Turns little-endian bytes into big-endian ones by exchanging each pair; an odd last byte stays
  // where it is, so an odd-length input stays odd.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

TEST(Utf16, EveryLengthOfCharacterGoesBothWaysInBothOrders) {
  const struct {
    std::string utf8;
    std::string little;
  } cases[] = {
      {"", ""},
      {"[PAXTE]\r\n", std::string("[\0P\0A\0X\0T\0E\0]\0\r\0\n\0", 18)},
      {"\xC3\xA9", std::string("\xE9\0", 2)},                      // U+00E9
      {"\xDF\xBF", "\xFF\x07"},                                    // U+07FF
      {"\xE3\x82\xB2", "\xB2\x30"},                                // U+30B2
      {"\xEF\xBB\xBF", "\xFF\xFE"},                                // U+FEFF, as text
      {"\xEF\xBF\xBF", "\xFF\xFF"},                                // U+FFFF
      {"\xF0\x9F\x98\x80", std::string("\x3D\xD8\x00\xDE", 4)},               // U+1F600, a pair
      {"\xF4\x8F\xBF\xBF", "\xFF\xDB\xFF\xDF"},                    // U+10FFFF
  };
  // Each row gives four checks: writing in both orders and reading back in both, with the
  // big-endian bytes derived from the little-endian ones.
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16Of(c.utf8, Utf16Order::Little), c.little) << c.utf8;
    EXPECT_EQ(Utf16Of(c.utf8, Utf16Order::Big), Swapped(c.little)) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(c.little, Utf16Order::Little), c.utf8) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(Swapped(c.little), Utf16Order::Big), c.utf8) << c.utf8;
  }
}

TEST(Utf16, TextThatIsNotWellFormedIsNotRead) {
  // In order: one byte, three bytes, a lead surrogate at the end, a lone trail surrogate, a lead
  // followed by 'A', and a lead followed by another lead and then a trail.
  for (const std::string& little : {std::string("A"), std::string("A\0B", 3), std::string("\x3D\xD8"),
                                   std::string("\x00\xDE", 2), std::string("\x3D\xD8\x41\x00", 4),
                                   std::string("\x3D\xD8\x3D\xD8\x00\xDE", 6)}) {
    EXPECT_EQ(Utf16ToUtf8(little, Utf16Order::Little), std::nullopt) << little.size();
    EXPECT_EQ(Utf16ToUtf8(Swapped(little), Utf16Order::Big), std::nullopt) << little.size();
  }
  // UTF-8 that is not well formed is written as U+FFFD.
  EXPECT_EQ(Utf16Of("a\xFF", Utf16Order::Little), std::string("a\0\xFD\xFF", 4));
}

TEST(Utf16, TheMarkTellsTheOrder) {
  EXPECT_EQ(Utf16MarkOf("\xFF\xFE[\0"), Utf16Order::Little);
  EXPECT_EQ(Utf16MarkOf("\xFE\xFF\0["), Utf16Order::Big);
  for (const char* bytes : {"", "\xFF", "\xFE", "\xEF\xBB\xBF[", "[PAXTE]"}) {
    EXPECT_EQ(Utf16MarkOf(bytes), std::nullopt) << bytes;
  }
  EXPECT_EQ(Utf16Mark(Utf16Order::Little), "\xFF\xFE");
  EXPECT_EQ(Utf16Mark(Utf16Order::Big), "\xFE\xFF");
}

}  // namespace
}  // namespace paxte
