/*
 * Tests ShortenedForDialog: an Ansi name longer than 260 characters keeps its first and last 128
 * characters around an ellipsis. Characters are counted by the character-length function passed
 * in, so a cut never splits one. Short names and a long UTF-8 part come back unchanged, and a name
 * of many megabytes still gives a short dialog.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/dialog_text.h"
#include "core/viewer_launch.h"

namespace paxte {
namespace {

}  // namespace

// Failures show the parts, not their bytes in memory.
void PrintTo(const TextPart& part, std::ostream* out) {
  *out << (part.encoding == TextEncoding::Utf8 ? "utf8:" : "ansi:") << part.bytes.size() << ":"
       << part.bytes.substr(0, 40);
}

namespace {

// The ellipsis as the shortened names carry it, in UTF-8 bytes.
const std::string kEllipsis = "\xE2\x80\xA6";

// Shift-JIS: a lead byte and whatever follows it are one character, and the
// trail byte may be any byte from 0x40 up, "\" (0x5C) included.
std::size_t ShiftJisCharBytes(std::string_view text, std::size_t at) {
  const auto b = static_cast<unsigned char>(text[at]);
  // A lead byte at the very end counts as one byte, so the count never runs past the text.
  const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  return lead && at + 1 < text.size() ? 2 : 1;
}

std::string Repeat(const std::string& unit, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// A name wrapped as the tests expect it: its Ansi bytes between two UTF-8 brackets.
DialogText OneName(const std::string& name) {
  return {{TextEncoding::Utf8, "<"}, {TextEncoding::Ansi, name}, {TextEncoding::Utf8, ">"}};
}

TEST(ShortenedForDialog, KeepsTheStartAndTheEndOfALongName) {
  const std::string sjis = "\x83\x5C";  // one double-byte character, trail byte "\"
  const std::string utf8 = "\xE8\x84\x9A";
  // The cut case has 128 + 5 + 128 = 261 bytes, one over the limit, so only the five middle bytes
  // give way to the ellipsis.
  const struct {
    const char* name;
    std::string bytes;
    CharBytesFn charBytes;
    DialogText shown;
  } cases[] = {
      {"short stays", "SONGS\\A.STP", Utf8CharBytes, OneName("SONGS\\A.STP")},
      {"at the limit stays", std::string(260, 'x'), Utf8CharBytes, OneName(std::string(260, 'x'))},
      {"one more is cut",
       std::string(128, 'a') + "mid:5" + std::string(127, 'z') + "Z",
       Utf8CharBytes,
       {{TextEncoding::Utf8, "<"},
        {TextEncoding::Ansi, std::string(128, 'a')},
        {TextEncoding::Utf8, kEllipsis},
        {TextEncoding::Ansi, std::string(127, 'z') + "Z"},
        {TextEncoding::Utf8, ">"}}},
      {"UTF-8 counted in characters, never cut inside one",
       Repeat(utf8, 261),
       Utf8CharBytes,
       {{TextEncoding::Utf8, "<"},
        {TextEncoding::Ansi, Repeat(utf8, 128)},
        {TextEncoding::Utf8, kEllipsis},
        {TextEncoding::Ansi, Repeat(utf8, 128)},
        {TextEncoding::Utf8, ">"}}},
      {"Shift-JIS at the limit stays", Repeat(sjis, 260), ShiftJisCharBytes,
       OneName(Repeat(sjis, 260))},
      // Odd offsets: a byte-wise cut would split a character in two.
      {"Shift-JIS after one ASCII byte",
       Repeat("x", 1) + Repeat(sjis, 300),
       ShiftJisCharBytes,
       {{TextEncoding::Utf8, "<"},
        {TextEncoding::Ansi, Repeat("x", 1) + Repeat(sjis, 127)},
        {TextEncoding::Utf8, kEllipsis},
        {TextEncoding::Ansi, Repeat(sjis, 128)},
        {TextEncoding::Utf8, ">"}}},
  };
  // In the Shift-JIS case the head keeps 1 + 127 = 128 characters, 255 bytes, and the tail 128
  // characters.
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenedForDialog(OneName(c.bytes), c.charBytes), c.shown) << c.name;
  }
}

TEST(ShortenedForDialog, LeavesFixedTextsAlone) {
  const DialogText text = {{TextEncoding::Utf8, std::string(1000, 'f')},
                           {TextEncoding::Ansi, "C:\\PAXTE\\"}};
  // A UTF-8 part of 1000 characters comes back unchanged, and the Ansi part here is short.
  EXPECT_EQ(ShortenedForDialog(text, Utf8CharBytes), text);
}

TEST(ShortenedForDialog, AHugeEntryGivesAShortDialog) {
  // A 10 MiB step name must still give a dialog under 400 bytes, with the folder kept whole in
  // part 1 and the ellipsis as part 3.
  const std::string huge(10 * 1024 * 1024, 'S');
  const DialogText shown =
      ShortenedForDialog(MissingStepFileText("C:\\PAXTE\\", {huge}), Utf8CharBytes);
  std::size_t bytes = 0;
  for (const TextPart& part : shown) bytes += part.bytes.size();
  EXPECT_LT(bytes, 400u);
  EXPECT_EQ(shown[1].bytes, "C:\\PAXTE\\");
  EXPECT_EQ(shown[3].bytes, kEllipsis);
}

}  // namespace
}  // namespace paxte
