/*
 * Tests the message box's wrapping and layout against a measure of 10 pixels a code point, so
 * every expected width is a character count times ten. WrapText is checked on a table of scripts
 * and break points and on two rules that must hold over a long mixed text; LayOutMessageBox on its
 * size and button place at 1x and 2x, on shortening to a height limit, and on a wide button label.
 */
#include "platform/x11/message_box_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paxte::x11 {
namespace {

// A fixed-width font: every character is 10 pixels wide, a Chinese or
// Japanese one (three UTF-8 bytes here) included.
int FixedWidth(std::string_view utf8) {
  int characters = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    // NextCodePoint must move `at` past one whole UTF-8 sequence, so a three-byte character counts
    // once and the loop ends.
    NextCodePoint(utf8, at);
    ++characters;
  }
  return characters * 10;
}

using Lines = std::vector<std::string>;

struct WrapCase {
  const char* what;
  std::string text;
  int maxWidth;  // 10 pixels a character
  Lines expected;
};

// Worked through two rows: "abcde fghij" is 11 characters, 110 pixels, so it stays whole at 110;
// at 100, "one two three four" breaks after "one two" (70), since " three" would make 130.
const WrapCase kWrapCases[] = {
    {"empty text has no lines", "", 100, {}},
    {"short text stays one line", "Cannot save.", 200, {"Cannot save."}},
    {"exact fit is kept", "abcde fghij", 110, {"abcde fghij"}},
    {"breaks at the last space that fits", "one two three four", 100, {"one two", "three four"}},
    {"the break swallows a run of spaces", "one   two", 40, {"one", "two"}},
    {"trailing spaces are dropped", "one two   ", 70, {"one two"}},
    {"leading spaces of a paragraph are kept", "  indented", 100, {"  indented"}},
    {"over-long word cut between characters", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
    {"over-long word after a short one", "ab cdefghijk", 50, {"ab", "cdefg", "hijk"}},
    {"a character wider than the line stands alone", "abc", 5, {"a", "b", "c"}},
    {"hard breaks", "one\ntwo", 200, {"one", "two"}},
    {"CR LF is one break", "one\r\ntwo", 200, {"one", "two"}},
    {"an empty paragraph is an empty line", "one\n\ntwo", 200, {"one", "", "two"}},
    {"a final newline adds no line", "one\n", 200, {"one"}},
    {"only a newline", "\n", 200, {""}},
    {"wrapping inside a paragraph after a hard break", "a\nbb cc dd", 50, {"a", "bb cc", "dd"}},
    {"paths break after their separators", "STEPS\\SONGS\\E3_2.STP", 130,
     {"STEPS\\SONGS\\", "E3_2.STP"}},
    {"japanese breaks between any two characters", "脚譜ファイル", 40, {"脚譜ファ", "イル"}},
    {"japanese never begins a line with 。", "発見でした。", 50, {"発見でし", "た。"}},
    {"japanese never ends a line with 「", "ファイル「A」", 50, {"ファイル", "「A」"}},
    {"japanese never begins a line with a small kana", "見ぱっと", 20, {"見", "ぱっ", "と"}},
    {"latin words inside japanese stay whole", "脚譜ABCDが", 50, {"脚譜", "ABCDが"}},
    {"mixed text breaks at either kind", "脚譜 file が見つかりません", 70,
     {"脚譜 file", "が見つかりませ", "ん"}},
    {"the missing-file dialog", "脚譜ファイル「/home/a/STEPS\\E3_2.STP」が発見できませんでした。", 200,
     {"脚譜ファイル「/home/a/", "STEPS\\E3_2.STP」が発見でき", "ませんでした。"}},
};

// Japanese rows show the line-break rules: at 50, "発見でした。" could hold five characters, but 。 may
// not begin a line, so た moves down with it.
TEST(WrapText, BreaksWhereTheScriptAllowsAndNeverInsideACharacter) {
  for (const WrapCase& c : kWrapCases) {
    EXPECT_EQ(WrapText(c.text, FixedWidth, c.maxWidth), c.expected) << c.what;
  }
}

TEST(WrapText, NoLineIsWiderThanAllowedUnlessOneCharacterIs) {
  const std::string text = "The settings could not be saved in /home/player/.config/paxte: "
                           "脚譜ファイルが発見できませんでした。 Try again.";
  // From a single character's width up to 250, the text is cut inside words, at spaces and between
  // Japanese characters.
  for (int maxWidth : {10, 35, 100, 250}) {
    std::string joined;
    for (const std::string& line : WrapText(text, FixedWidth, maxWidth)) {
      // The only line allowed past maxWidth is one of a single character.
      EXPECT_TRUE(FixedWidth(line) <= maxWidth || FixedWidth(line) == 10) << line;
      joined += line;
    }
    // Only spaces go missing at the breaks: every other byte is there, in order.
    std::string withoutSpaces;
    for (char c : text) {
      if (c != ' ') withoutSpaces += c;
    }
    // Breaks swallow spaces, so spaces are removed on both sides; what remains must match byte for
    // byte, so nothing else is lost, doubled or moved.
    std::erase(joined, ' ');
    EXPECT_EQ(joined, withoutSpaces) << maxWidth;
  }
}

// A rectangle as the tables below give it: its corner and its size.
struct Place {
  int x, y, width, height;
};

// Corner and size to left, top, right, bottom; e.g. {76, 48, 80, 26} gives {76, 48, 156, 74}.
Rect RectOf(Place p) { return {p.x, p.y, p.x + p.width, p.y + p.height}; }

struct LayoutCase {
  const char* what;
  std::string text;
  int lineHeight;
  int scale;
  int width;
  int height;
  std::size_t lines;
  Place button;
};

// Padding 16, the widest line or 200 at least, a gap of 16, the button 80 x 26
// (or the label with 12 each side; or a line and 2): all at 1x, times the scale.
const LayoutCase kLayoutCases[] = {
    {"short text: the narrowest box", "Oops.", 16, 1, 232, 90, 1, {76, 48, 80, 26}},
    {"short text at 2x", "Oops.", 32, 2, 464, 180, 1, {152, 96, 160, 52}},
    {"empty text keeps one line", "", 16, 1, 232, 90, 0, {76, 48, 80, 26}},
    {"a line of 300 pixels", std::string(30, 'x'), 16, 1, 332, 90, 1, {126, 48, 80, 26}},
    {"text wraps at 400 pixels", std::string(41, 'x'), 16, 1, 432, 106, 2, {176, 64, 80, 26}},
    {"at 2x it wraps at 800", std::string(41, 'x'), 32, 2, 474, 180, 1, {157, 96, 160, 52}},
    {"three lines at 2x", "a\nb\nc", 32, 2, 464, 244, 3, {152, 160, 160, 52}},
    {"a tall font makes the button taller", "Oops.", 30, 1, 232, 110, 1, {76, 62, 80, 32}},
};

// Worked from the first row: "Oops." is 50 pixels, so the width is the 200 minimum plus 16 each
// side, 232; the height is 16 + 16 + 16 + 26 + 16 = 90; the button sits (232 - 80) / 2 = 76 across
// and 16 + 16 + 16 = 48 down. At 2x, 41 characters (410 pixels) fit under 800, so the box is 474
// wide and the button at (474 - 160) / 2 = 157.
TEST(LayOutMessageBox, PlacesTextAndButtonAtEveryScale) {
  for (const LayoutCase& c : kLayoutCases) {
    const MessageBoxLayout box = LayOutMessageBox(c.text, FixedWidth, c.lineHeight, c.scale);
    EXPECT_EQ(box.width, c.width) << c.what;
    EXPECT_EQ(box.height, c.height) << c.what;
    // Empty text reports no lines yet keeps the height of one, 90.
    EXPECT_EQ(box.lines.size(), c.lines) << c.what;
    EXPECT_EQ(box.button, RectOf(c.button)) << c.what;
    EXPECT_EQ(box.textX, 16 * c.scale) << c.what;
    EXPECT_EQ(box.textY, 16 * c.scale) << c.what;
    EXPECT_EQ(box.lineHeight, c.lineHeight) << c.what;
  }
}

struct ShortenCase {
  const char* what;
  int maxHeight;
  Lines expected;
  bool shortened;
  int height;
};

// Five lines of 16 pixels around a frame of 16 + 16 + 26 + 16 = 74 pixels.
const ShortenCase kShortenCases[] = {
    {"all five fit exactly", 74 + 5 * 16, {"a", "b", "c", "d", "e"}, false, 154},
    {"one pixel less: four, the last marked", 74 + 5 * 16 - 1, {"a", "b", "c", "d\xE2\x80\xA6"}, true, 138},
    {"three fit", 74 + 3 * 16, {"a", "b", "c\xE2\x80\xA6"}, true, 122},
    {"no room at all still keeps one line", 10, {"a\xE2\x80\xA6"}, true, 90},
};

TEST(LayOutMessageBox, KeepsWithinTheHeightAllowed) {
  for (const ShortenCase& c : kShortenCases) {
    // One pixel under 154 drops the fifth line, appends a three-byte mark to the fourth and gives
    // 74 + 4 * 16 = 138; a limit below the one-line height of 90 still keeps one line.
    const MessageBoxLayout box = LayOutMessageBox("a\nb\nc\nd\ne", FixedWidth, 16, 1, c.maxHeight);
    EXPECT_EQ(box.lines, c.expected) << c.what;
    EXPECT_EQ(box.shortened, c.shortened) << c.what;
    EXPECT_EQ(box.height, c.height) << c.what;
  }
}

TEST(LayOutMessageBox, AWideLabelWidensTheButton) {
  // A font where "OK" is 100 pixels wide.
  const MeasureText wide = [](std::string_view utf8) { return static_cast<int>(utf8.size()) * 50; };
  // "OK" at 50 pixels a byte is 100 wide; with 12 each side the button is 124, wider than the
  // usual 80, and still centred.
  const MessageBoxLayout box = LayOutMessageBox("", wide, 16, 1);
  EXPECT_EQ(box.button.Width(), 124);
  EXPECT_EQ(box.button.left, (box.width - 124) / 2);
}


}  // namespace
}  // namespace paxte::x11
