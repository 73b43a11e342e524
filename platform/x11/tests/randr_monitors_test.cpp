/*
 * Checks MonitorsOfReply and HasMonitors against RandR replies built by hand. Head builds a
 * reply's head, and Joined appends monitor records after it. The expected lists have the primary
 * moved first and the rest in the server's order, and replies that are short or whose counts are
 * not met give no monitors. Every test skips on a big-endian machine.
 */
#include "platform/x11/randr_monitors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace paxte::x11::randr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixtures are replies as a little-endian client receives them.
bool LittleEndian() { return std::endian::native == std::endian::little; }

// Reply, unused, sequence 0x0021, the length in words, a timestamp, the
// number of monitors, the number of outputs, 12 pad bytes.
Bytes Head(std::uint8_t words, std::uint8_t monitors, std::uint8_t outputs) {
  // The head starts zeroed, and only the bytes the tests read are set.
  Bytes head(kReplyHeadBytes, 0);
  head[0] = 1;
  head[2] = 0x21;
  head[4] = words;
  head[8] = 0x10;
  head[9] = 0x20;
  head[10] = 0x30;
  head[12] = monitors;
  head[16] = outputs;
  return head;
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Left of the primary: name 0x0165, not primary, automatic, one output,
// x -1280 (0xfb00), y 0, 1280 x 1024, 340 x 270 mm, output 0x47.
const Bytes kLeftMonitor = {0x65, 0x01, 0, 0, 0, 1, 1, 0, 0x00, 0xfb, 0, 0,
                            0x00, 0x05, 0x00, 0x04, 0x54, 0x01, 0, 0, 0x0e, 0x01, 0, 0,
                            0x47, 0, 0, 0};
// The primary: name 0x0166, primary, two outputs, at 0,0, 1920 x 1080.
const Bytes kPrimaryMonitor = {0x66, 0x01, 0, 0, 1, 1, 2, 0, 0, 0, 0, 0,
                               0x80, 0x07, 0x38, 0x04, 0x10, 0x02, 0, 0, 0x30, 0x01, 0, 0,
                               0x48, 0, 0, 0, 0x49, 0, 0, 0};
// Below the primary, no outputs (a monitor set by hand): 0,1080, 800 x 600.
const Bytes kBareMonitor = {0x67, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x38, 0x04,
                            0x20, 0x03, 0x58, 0x02, 0, 0, 0, 0, 0, 0, 0, 0};

TEST(MonitorsOfReply, ListsTheMonitorsInTheServersOrderWithThePrimaryFirst) {
  if (!LittleEndian()) GTEST_SKIP() << "the fixtures are little-endian replies";
  // 21 words are 84 bytes: the records' 28 + 32 + 24.
  const Bytes reply = Joined({Head(21, 3, 3), kLeftMonitor, kPrimaryMonitor, kBareMonitor});
  const std::vector<Rect> monitors = MonitorsOfReply(reply);
  // Asserted, so the indexing below stays in bounds.
  ASSERT_EQ(monitors.size(), 3u);
  EXPECT_EQ(monitors[0], (Rect{0, 0, 1920, 1080}));
  // x of -1280 plus its width of 1280 gives a right edge of 0.
  EXPECT_EQ(monitors[1], (Rect{-1280, 0, 0, 1024}));
  // 0,1080 with 800 x 600 gives 800,1680.
  EXPECT_EQ(monitors[2], (Rect{0, 1080, 800, 1680}));
}

TEST(MonitorsOfReply, ThePrimaryComesFirstWhereverTheServerListsIt) {
  if (!LittleEndian()) GTEST_SKIP() << "the fixtures are little-endian replies";
  // The left monitor is "automatic" but not primary, the bare one neither.
  const Rect primary{0, 0, 1920, 1080};
  const Rect left{-1280, 0, 0, 1024};
  const Rect bare{0, 1080, 800, 1680};
  struct Case {
    const char* what;
    Bytes reply;
    std::vector<Rect> monitors;
  };
  // The rest keep their order after the primary: bare stays ahead of left.
  const Case cases[] = {
      {"primary, left, bare", Joined({Head(21, 3, 3), kPrimaryMonitor, kLeftMonitor, kBareMonitor}),
       {primary, left, bare}},
      {"bare, primary, left", Joined({Head(21, 3, 3), kBareMonitor, kPrimaryMonitor, kLeftMonitor}),
       {primary, bare, left}},
      {"left, bare", Joined({Head(13, 2, 1), kLeftMonitor, kBareMonitor}), {left, bare}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonitorsOfReply(c.reply), c.monitors) << c.what;
  }
}

TEST(MonitorsOfReply, GivesNoneForAnEmptyOrACutShortReply) {
  if (!LittleEndian()) GTEST_SKIP() << "the fixtures are little-endian replies";
  struct Case {
    const char* what;
    Bytes reply;
  };
  const Bytes empty = Head(0, 0, 0);
  // 92 bytes: the head's 32, then 28 and 32.
  const Bytes two = Joined({Head(15, 2, 3), kLeftMonitor, kPrimaryMonitor});
  const Case cases[] = {
      {"no monitors", empty},
      {"shorter than a reply's head", Bytes(empty.begin(), empty.end() - 1)},
      {"a second monitor counted but not sent", Joined({Head(7, 2, 1), kLeftMonitor})},
      {"a record cut in its fixed part", Bytes(two.begin(), two.begin() + 32 + 28 + 20)},
      {"a record's outputs cut", Bytes(two.begin(), two.end() - 4)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(MonitorsOfReply(c.reply).empty()) << c.what;
  }
}

TEST(HasMonitors, OnlyRandrOneFiveOrLaterListsMonitors) {
  if (!LittleEndian()) GTEST_SKIP() << "the fixtures are little-endian replies";
  struct Case {
    std::uint8_t major;
    std::uint8_t minor;
    bool has;
  };
  const Case cases[] = {{1, 5, true}, {1, 6, true}, {2, 0, true},
                        {1, 4, false}, {1, 0, false}, {0, 9, false}};
  for (const Case& c : cases) {
    // The major version is at byte 8 and the minor at byte 12.
    Bytes reply(kReplyHeadBytes, 0);
    reply[0] = 1;
    reply[8] = c.major;
    reply[12] = c.minor;
    EXPECT_EQ(HasMonitors(reply), c.has) << int(c.major) << "." << int(c.minor);
  }
  // Its version bytes claim 1.5, but it is cut to 16 bytes.
  Bytes cut(kReplyHeadBytes, 0);
  cut[8] = 1;
  cut[12] = 5;
  cut.resize(16);
  EXPECT_FALSE(HasMonitors(cut)) << "a reply shorter than its head";
}

}  // namespace
}  // namespace paxte::x11::randr
