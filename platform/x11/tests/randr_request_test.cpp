// Before Xlib, whose None macro would meet gtest's own None.
#include <gtest/gtest.h>

#include "platform/x11/randr_request.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <X11/Xlibint.h>

extern char** environ;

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

// A private Xvfb of 1280 x 1024, on the display number it picks itself.
class PrivateServer {
 public:
  PrivateServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const char* args[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ) != 0) {
      pid_ = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char digits[16] = {};
    // The number and a line end once the server listens; nothing if it ends.
    for (std::size_t n = 0; pid_ != 0 && n < sizeof digits - 1;) {
      if (read(fds[0], digits + n, 1) != 1 || digits[n] == '\n') break;
      name_ = name_.empty() ? std::string(":") + digits[n] : name_ + digits[n];
      ++n;
    }
    close(fds[0]);
  }
  ~PrivateServer() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;

  // Empty when Xvfb could not be started.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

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
  const PrivateServer server;
  if (server.Name().empty()) GTEST_SKIP() << "Xvfb cannot be started here";
  Display* display = XOpenDisplay(server.Name().c_str());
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
