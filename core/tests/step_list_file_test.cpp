/*
 * Tests LoadStepLists on real files in a temporary program folder. It reads paxte_10, paxte_15 and
 * paxte_20.ini, joining each name onto the directory text given, into three lists in that order.
 * Each list carries its full path, its parsed entries and a code page taken from the ListTextRules
 * passed in. A missing list, or a directory in a list's place, throws PaxteError naming the path.
 * UTF-16 lists with a mark are converted to UTF-8 before the rules and the parser see them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/errors.h"
#include "core/step_lists.h"
#include "tests/support/program_folder.h"
#include "tests/support/utf16_bytes.h"

namespace paxte {
namespace {

class StepListFileTest : public ::testing::Test {
 protected:
  // folder.dir() / "" adds the trailing separator, because the loader joins file names directly
  // onto this text.
  std::string Dir() const { return (folder.dir() / "").string(); }
  test_support::ProgramFolder folder;
};

TEST_F(StepListFileTest, ReadsTheThreeListsInEditionOrder) {
  // The ;first line is a comment, so it adds no entry; an empty paxte_15.ini gives an empty list,
  // not an error.
  folder.WriteFile("paxte_10.ini", ";first\r\n00=one\r\n");
  folder.WriteFile("paxte_15.ini", "");
  folder.WriteFile("paxte_20.ini", "00=a\n00=b\r00=c");
  const auto lists = LoadStepLists(Dir());
  EXPECT_EQ(lists[0].file, Dir() + "paxte_10.ini");
  EXPECT_EQ(lists[0].entries, (StepList{"one"}));
  EXPECT_EQ(lists[1].file, Dir() + "paxte_15.ini");
  EXPECT_TRUE(lists[1].entries.empty());
  EXPECT_EQ(lists[2].file, Dir() + "paxte_20.ini");
  EXPECT_EQ(lists[2].entries, (StepList{"a", "b", "c"}));
}

TEST_F(StepListFileTest, MissingListNamesThePathAndReason) {
  for (const char* name : kStepListFiles) {
    // Each name is removed in a fresh folder of its own, so the error can only come from that
    // file; it must hold both the path and strerror(ENOENT).
    test_support::ProgramFolder each;
    each.Remove(name);
    try {
      LoadStepLists(each.dir().string() + "/");
      ADD_FAILURE() << "no error without " << name;
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(each.dir().string() + "/" + name), std::string::npos) << message;
      EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    }
  }
}

TEST_F(StepListFileTest, ADirectoryInPlaceOfAListIsAnError) {
  folder.Remove("paxte_20.ini");
  // A directory can be opened under the list's name, so it must still be refused, and the error
  // must name its path.
  std::filesystem::create_directory(folder.dir() / "paxte_20.ini");
  try {
    LoadStepLists(Dir());
    FAIL() << "a directory was read as a list";
  } catch (const PaxteError& e) {
    EXPECT_NE(std::string(e.what()).find(Dir() + "paxte_20.ini"), std::string::npos) << e.what();
  }
}

TEST_F(StepListFileTest, ReadsALargeListWhole) {
  std::string bytes;
  const int lines = 400000;
  // The reserve is only a size hint; the first and last entries, together with the count, show
  // that no line of the several-megabyte file was dropped.
  bytes.reserve(static_cast<std::size_t>(lines) * 24);
  for (int i = 0; i < lines; ++i) bytes += "00=SONGS\\STEP" + std::to_string(i) + ".DWI\r\n";
  folder.WriteFile("paxte_20.ini", bytes);
  const auto lists = LoadStepLists(Dir());
  ASSERT_EQ(lists[2].entries.size(), static_cast<std::size_t>(lines));
  EXPECT_EQ(lists[2].entries.front(), "SONGS\\STEP0.DWI");
  EXPECT_EQ(lists[2].entries.back(), "SONGS\\STEP" + std::to_string(lines - 1) + ".DWI");
}

// Rules that tell the code page by the UTF-8 mark alone, as the Windows
// program does: what a list's bytes look like to the rules is the point.
class MarkRules final : public ListTextRules {
 public:
  int CodePageOf(std::string_view bytes) const override {
    // kSystemCodePage applies to anything without the three-byte UTF-8 mark, including UTF-16
    // bytes that were left unconverted.
    return bytes.starts_with("\xEF\xBB\xBF") ? kUtf8CodePage : kSystemCodePage;
  }
  StepFileName NameOf(std::string_view entry, int codePage) const override {
    return {std::string(entry), TextEncoding::Ansi, codePage};
  }
};

TEST_F(StepListFileTest, AUtf16ListWithItsMarkReadsAsTheSameListInUtf8WithItsMark) {
  // The same text is written three ways. paxte_10 is UTF-8 with its mark, and the other two are
  // UTF-16 with a mark in each byte order. The comment line is skipped and a lone LF still splits,
  // giving four entries. The UTF-16 lists must convert to identical entries and must reach the
  // rules with the UTF-8 mark, so all three get kUtf8CodePage.
  const std::u16string text = u";liste\r\n00=lieder\\caf\u00E9.stp\r\n00=\u821E\u8E0F\u4F1A\r\n"
                              u"00=\U0001F3B5\n00=rec\r\n";
  folder.WriteFile("paxte_10.ini", "\xEF\xBB\xBF;liste\r\n00=lieder\\caf\xC3\xA9.stp\r\n"
                                   "00=\xE8\x88\x9E\xE8\xB8\x8F\xE4\xBC\x9A\r\n"
                                   "00=\xF0\x9F\x8E\xB5\n00=rec\r\n");
  folder.WriteFile("paxte_15.ini", test_support::Utf16Bytes(text, test_support::ByteOrder::Little));
  folder.WriteFile("paxte_20.ini", test_support::Utf16Bytes(text, test_support::ByteOrder::Big));
  const auto lists = LoadStepLists(Dir(), MarkRules());
  ASSERT_EQ(lists[0].entries.size(), 4u);
  EXPECT_EQ(lists[0].codePage, kUtf8CodePage);
  for (const std::size_t utf16 : {1u, 2u}) {
    EXPECT_EQ(lists[utf16].entries, lists[0].entries) << lists[utf16].file;
    EXPECT_EQ(lists[utf16].codePage, kUtf8CodePage) << lists[utf16].file;
  }
}

TEST_F(StepListFileTest, AUtf16ListWithoutAMarkEndsAtItsFirstNulAsToday) {
  // Passing false writes no mark, so the bytes are not converted. The parser sees "0", then the
  // NUL of its second byte ends the text, leaving one short line, and the rules see no UTF-8 mark.
  const std::string unmarked =
      test_support::Utf16Bytes(u"00=a.stp\r\n", test_support::ByteOrder::Little, false);
  folder.WriteFile("paxte_20.ini", unmarked);
  const auto lists = LoadStepLists(Dir(), MarkRules());
  EXPECT_EQ(lists[2].entries, (StepList{""}));  // "0", then the NUL of its second byte
  EXPECT_EQ(lists[2].codePage, kSystemCodePage);
}

}  // namespace
}  // namespace paxte
