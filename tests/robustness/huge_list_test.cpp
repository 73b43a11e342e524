#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/robustness/list_fixture.h"

namespace paxte {
namespace {

using test_support::ListTest;

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Tens of megabytes of list still load whole, and loading them costs about
// twice the file (its bytes, then the entries' text and places), not a copy
// per line. The peak is read before the input exists, and the input is
// written in small pieces, so no memory of the test's own hides the growth.
TEST_F(ListTest, AHugeListLoadsWithinAboutTwiceItsSize) {
  const long before = PeakKilobytes();
  constexpr int kLines = 2'000'000;
  long fileSize = 0;
  {
    std::ofstream file(folder.dir() / "paxte_20.ini", std::ios::binary);
    // One buffer and no string per line: under a sanitizer, even freed
    // temporaries stay resident and would count as the loader's.
    std::string piece;
    piece.reserve(8192);
    char line[40];
    for (int i = 0; i < kLines; ++i) {
      piece.append(line, static_cast<std::size_t>(
                             std::snprintf(line, sizeof line, "00=SONGS\\S%d.DWI\r\n", i)));
      if (piece.size() < 4096 && i + 1 < kLines) continue;
      file << piece;
      fileSize += static_cast<long>(piece.size());
      piece.clear();
    }
  }
  ASSERT_GT(fileSize, long{30} << 20);

  StartOnTheFile({32, 3, 4});  // entry 256
  state.ResolveStepFile();
  EXPECT_EQ(state.CurrentStepFileName().text, "SONGS\\S255.DWI");
  const long grown = PeakKilobytes() - before;
  EXPECT_LT(grown * 1024, fileSize * 2 + (long{4} << 20))
      << "loading " << fileSize << " bytes grew the peak by " << grown << " KiB";
}

}  // namespace
}  // namespace paxte
