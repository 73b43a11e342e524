#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_text.h"

namespace paxte {
namespace {

TEST(WindowsAnsiUpperTest, UpperCasesAsciiLettersOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"songs\\a_single.stp", "SONGS\\A_SINGLE.STP"},
      {"rec", "REC"},
      {"None", "NONE"},
      {"0123 _-.;:\\/", "0123 _-.;:\\/"},
      {"", ""},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(WindowsAnsiUpper(text), upper) << text;
}

TEST(WindowsAnsiUpperTest, KeepsEmbeddedNulBytes) {
  EXPECT_EQ(WindowsAnsiUpper(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(WideTextTest, DialogPartsAreConvertedByTheirOwnEncoding) {
  const DialogText text = {
      {TextEncoding::Utf8, "\xE8\x84\x9A\xE8\xAD\x9C\xE3\x80\x8C"},  // 脚譜「
      {TextEncoding::Ansi, "C:\\PAXTE\\A.STP"},
      {TextEncoding::Utf8, "\xE3\x80\x8D"},  // 」
  };
  EXPECT_EQ(WideFromDialogText(text), L"\u811A\u8B5C\u300CC:\\PAXTE\\A.STP\u300D");
}

TEST(SystemErrorTextTest, IsOneLineOfWords) {
  const std::string text = SystemErrorText(ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  EXPECT_EQ(text.find('\r'), std::string::npos) << text;
  EXPECT_EQ(SystemErrorText(0x7FFFFFF0), "system error 2147483632");
}

}  // namespace
}  // namespace paxte
