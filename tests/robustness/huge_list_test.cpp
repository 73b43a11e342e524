#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "tests/robustness/list_fixture.h"

namespace paxte {
namespace {

using testing::ListTest;

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Tens of megabytes of list still load whole, and loading them costs a small
// multiple of the file, not a copy per line.
TEST_F(ListTest, AHugeListLoadsWithinAFewTimesItsSize) {
  std::string bytes;
  constexpr int kLines = 2'000'000;
  bytes.reserve(std::size_t{kLines} * 22);
  for (int i = 0; i < kLines; ++i) bytes += "00=SONGS\\S" + std::to_string(i) + ".DWI\r\n";
  ASSERT_GT(bytes.size(), std::size_t{30} << 20);
  folder.WriteFile("paxte_20.ini", bytes);
  const auto fileSize = static_cast<long>(bytes.size());
  std::string().swap(bytes);

  const long before = PeakKilobytes();
  StartOnTheFile({32, 3, 4});  // entry 256
  state.ResolveStepFile();
  EXPECT_EQ(state.StepFile(), "SONGS\\S255.DWI");
  const long grown = PeakKilobytes() - before;
  EXPECT_LT(grown * 1024, fileSize * 6)
      << "loading " << fileSize << " bytes grew the peak by " << grown << " KiB";
}

}  // namespace
}  // namespace paxte
