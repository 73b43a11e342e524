// Before Xlib, whose None macro would meet gtest's own None.
#include <gtest/gtest.h>

#include "platform/x11/randr_request.h"
#include "platform/x11/tests/private_x_server.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include <X11/Xlibint.h>

// While above 0, every allocation of more bytes than this fails, as it would
// for a reply that claims gigabytes.
static std::size_t gFailAbove = 0;

void* operator new(std::size_t size) {
  if (gFailAbove != 0 && size > gFailAbove) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace paxte::x11 {
namespace {

// The display's lock functions, counted on their way to Xlib's own.
_XLockPtrs* gXlibLocks = nullptr;
int gLocked = 0;
void CountedLock(Display* display) {
  ++gLocked;
  gXlibLocks->lock_display(display);
}
void CountedUnlock(Display* display) {
  --gLocked;
  gXlibLocks->unlock_display(display);
}
_XLockPtrs gCountedLocks{CountedLock, CountedUnlock};

TEST(RandrMonitors, AReplyWithNoRoomForItLeavesTheDisplayUnlockedAndInStep) {
  std::unique_ptr<PrivateXServer> started;
  try {
    started = std::make_unique<PrivateXServer>();
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << e.what();
  }
  const PrivateXServer& server = *started;
  Display* display = server.Open();
  ASSERT_NE(display, nullptr) << server.Name();
  RandrQuery query(display);
  const int opcode = query.Opcode();
  ASSERT_NE(opcode, 0) << "Xvfb has no RandR";
  const Window root = DefaultRootWindow(display);
  const std::vector<Rect> screen{{0, 0, 1280, 1024}};
  ASSERT_EQ(RandrVersionAndMonitors(display, opcode, root), screen) << "Xvfb lists no RandR monitors";
  ASSERT_EQ(RandrMonitors(display, opcode, root), screen);
  // libX11 1.8 and later lock every display.
  if (display->lock_fns == nullptr) GTEST_SKIP() << "this libX11 does not lock its displays";
  gXlibLocks = display->lock_fns;
  display->lock_fns = &gCountedLocks;
  // Xlib lets go of the lock and takes it again inside a wait for a reply,
  // not all of it through these functions: a whole request is the measure.
  int before = gLocked;
  ASSERT_EQ(RandrMonitors(display, opcode, root), screen);
  const int whole = gLocked - before;

  // The reply's head takes 32 bytes; its one monitor's 28 find no room.
  bool refused = false;
  before = gLocked;
  gFailAbove = 40;
  try {
    RandrMonitors(display, opcode, root);
  } catch (const std::bad_alloc&) {
    refused = true;
  }
  gFailAbove = 0;
  const int leftLocked = gLocked - before - whole;
  for (int i = 0; i < leftLocked; ++i) gXlibLocks->unlock_display(display);  // so the test goes on
  EXPECT_TRUE(refused) << "the reply found room after all";
  EXPECT_EQ(leftLocked, 0) << "the display is left locked";

  // The next replies are read from their starts.
  EXPECT_EQ(RandrMonitors(display, opcode, root), screen);
  EXPECT_EQ(RandrMonitors(display, opcode, root), screen);
  display->lock_fns = gXlibLocks;
  XCloseDisplay(display);
}

}  // namespace
}  // namespace paxte::x11
