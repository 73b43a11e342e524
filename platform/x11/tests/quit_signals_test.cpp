#include "platform/x11/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace paxte::x11 {
namespace {

// Each signal a session or a terminal sends at its end is a close request,
// which the loop finds in the pipe; none of them ends the process.
TEST(QuitSignals, TermIntAndHupAreCloseRequests) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    QuitSignals signals;
    EXPECT_FALSE(signals.Take()) << signal;
    ASSERT_EQ(::raise(signal), 0);
    EXPECT_TRUE(signals.Take()) << signal;
    EXPECT_FALSE(signals.Take()) << signal;
  }
}

TEST(QuitSignals, TheEarlierHandlersComeBack) {
  struct sigaction before {};
  sigaction(SIGHUP, nullptr, &before);
  { const QuitSignals signals; }
  struct sigaction after {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace paxte::x11
