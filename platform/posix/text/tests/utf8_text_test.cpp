/*
 * Checks the text functions that turn dialog parts into UTF-8. The table of sanitising cases is
 * run in one loop, each failure labelled with its case name. The dialog tests then check that only
 * the system parts are sanitised. The desktop tests check that a huge name is cut short while its
 * first character, its ending and its spelled-out hidden characters stay whole.
 */
#include "platform/posix/text/utf8_text.h"

#include <gtest/gtest.h>

namespace paxte {
namespace {

// The UTF-8 bytes of U+FFFD, so that expected strings can be built from adjacent literals.
#define FFFD "\xEF\xBF\xBD"

struct SanitizeCase {
  const char* what;
  std::string input;
  std::string expected;
};

// Each ill-formed sequence gives one mark. For example, "truncated at end" turns E8 84 into a
// single mark, because the valid prefix is consumed as one unit. "surrogate" gives three marks,
// because ED is refused with A0 after it, and A0 and 80 are then each a lone continuation byte.
const SanitizeCase kSanitizeCases[] = {
    {"ascii", "STEPS\\NEON01.STP", "STEPS\\NEON01.STP"},
    {"empty", "", ""},
    {"two-byte", "caf\xC3\xA9", "caf\xC3\xA9"},
    {"three-byte japanese", "\xE8\x84\x9A\xE8\xAD\x9C", "\xE8\x84\x9A\xE8\xAD\x9C"},
    {"four-byte", "\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB5"},
    {"highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"embedded nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"lone continuation", "a\x80z", "a" FFFD "z"},
    {"lone 0xFF", "\xFF", FFFD},
    {"two lone bytes give two marks", "\xFE\xFF", FFFD FFFD},
    {"shift-jis bytes", "\x83\x5C", FFFD "\x5C"},
    {"overlong two-byte", "\xC0\xAF", FFFD FFFD},
    {"overlong C1", "\xC1\xBF", FFFD FFFD},
    {"overlong three-byte", "\xE0\x80\xAF", FFFD FFFD FFFD},
    {"overlong four-byte", "\xF0\x80\x80\xAF", FFFD FFFD FFFD FFFD},
    {"surrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
    {"F5 lead", "\xF5\x80", FFFD FFFD},
    {"truncated at end", "ab\xE8\x84", "ab" FFFD},
    {"truncated before ascii", "\xE8\x84z", FFFD "z"},
    {"truncated four-byte then valid", "\xF0\x9F\x8E\xC3\xA9", FFFD "\xC3\xA9"},
    {"lead then lead", "\xC3\xC3\xA9", FFFD "\xC3\xA9"},
};

// Keeps running after a failure, so one run reports every case that fails.
TEST(SanitizeUtf8, KeepsValidTextAndMarksEachIllFormedSequence) {
  for (const SanitizeCase& c : kSanitizeCases) {
    EXPECT_EQ(SanitizeUtf8(c.input), c.expected) << c.what;
  }
}

// The ANSI part's E9 is followed by a backslash rather than a continuation byte, so it becomes one
// mark. The same bytes in a UTF-8 part would pass unchanged.
TEST(DialogUtf8, SanitisesOnlyTheSystemParts) {
  const DialogText text{{TextEncoding::Utf8, "\xE8\x84\x9A \xE3\x80\x8C"},
                        {TextEncoding::Ansi, "C:\\G\xE9\\"},
                        {TextEncoding::Ansi, "A.STP"},
                        {TextEncoding::Utf8, "\xE3\x80\x8D"}};
  EXPECT_EQ(DialogUtf8(text),
            "\xE8\x84\x9A \xE3\x80\x8C"
            "C:\\G" FFFD "\\A.STP\xE3\x80\x8D");
}

TEST(DesktopDialogText, IsReadableUtf8) {
  // The Shift-JIS pair 83 5C becomes a mark followed by the plain backslash, because 5C is ASCII.
  EXPECT_EQ(DesktopDialogText({{TextEncoding::Utf8, "\xE3\x80\x8C"},
                               {TextEncoding::Ansi, "C:\\\x83\x5C.STP"},
                               {TextEncoding::Utf8, "\xE3\x80\x8D"}}),
            "\xE3\x80\x8C"
            "C:\\\xEF\xBF\xBD\\.STP\xE3\x80\x8D");
}

TEST(DesktopDialogText, AHugeNameComesOutShort) {
  // A three-byte character leads the name, so a cut at a bad byte boundary would break it.
  const std::string start = "\xE8\x84\x9A" + std::string(100, 's');
  const std::string huge = start + std::string(10 * 1024 * 1024, 'm') + "end.STP";
  const std::string box = DesktopDialogText(
      {{TextEncoding::Utf8, "<"}, {TextEncoding::Ansi, huge}, {TextEncoding::Utf8, ">"}});
  // Ten mebibytes in, fewer than 400 bytes out: the middle is dropped.
  EXPECT_LT(box.size(), 400u);
  EXPECT_EQ(box.substr(0, 1 + start.size()), "<" + start);  // the first character kept whole
  EXPECT_NE(box.find("\xE2\x80\xA6"), std::string::npos) << box;
  // The name's ending and the closing part survive the cut.
  EXPECT_EQ(box.substr(box.size() - 8), "end.STP>");
}

// An entry that looks like a file that is there: its mark and its last blank
// are spelled out, and a long one keeps them where it is shortened.
TEST(DesktopDialogText, ShowsTheHiddenCharactersOfAName) {
  const std::string shown = DesktopDialogText(
      {{TextEncoding::Utf8, "<"}, {TextEncoding::Ansi, "\xEF\xBB\xBFSONG.STP ", true},
       {TextEncoding::Utf8, ">"}});
  // The leading three bytes and the trailing blank are written as their code points, so the user
  // can see them.
  EXPECT_EQ(shown, "<<U+FEFF>SONG.STP<U+0020>>");
  const std::string huge = "\xEF\xBB\xBF" + std::string(1000, 's') + " ";
  const std::string box = DesktopDialogText({{TextEncoding::Ansi, huge, true}});
  EXPECT_EQ(box.substr(0, 8), "<U+FEFF>");
  EXPECT_EQ(box.substr(box.size() - 8), "<U+0020>");
  // Even at 1000 characters the spelled marks stay at both ends of the shortened text.
  EXPECT_LT(box.size(), 300u);
}

}  // namespace
}  // namespace paxte
