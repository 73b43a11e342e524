// gtest first: Xlib's macros (None, Bool) would break its names.
#include <gtest/gtest.h>

#include "platform/x11/event_pump.h"

#include <X11/Xatom.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/x11/quit_signals.h"
#include "platform/x11/tests/private_x_server.h"

namespace paxte::x11 {
namespace {

struct DisplayCloser {
  void operator()(::Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<::Display, DisplayCloser>;

// Should a pump sleep where it must not, this ends its sleep from a
// connection of its own after a generous while, by changing a property the
// pump's window is watched for: the test then fails on what woke the pump
// instead of hanging.
class Watchdog {
 public:
  Watchdog(const std::string& display, ::Window window)
      : display_(XOpenDisplay(display.c_str())), window_(window) {
    atom_ = XInternAtom(display_.get(), "_PAXTE_WATCHDOG", False);
    thread_ = std::thread([this] { Watch(); });
  }
  ~Watchdog() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    changed_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Whether it had to end a sleep.
  bool Barked() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return barked_;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (changed_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) return;
    barked_ = true;
    const unsigned char byte = 1;
    XChangeProperty(display_.get(), window_, atom_, XA_INTEGER, 8, PropModeReplace, &byte, 1);
    XFlush(display_.get());
  }

  DisplayHandle display_;
  ::Window window_;
  Atom atom_ = None;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  bool barked_ = false;
  std::thread thread_;
};

// One server for the tests of this program; each test brings its own
// connections.
const PrivateXServer& Server() {
  // The watchdog's connection lives on a thread of its own.
  [[maybe_unused]] static const Status threads = XInitThreads();
  static const PrivateXServer server;
  return server;
}

// A window of ours watched for property changes, another client beside us,
// and a watchdog.
class PumpBench {
 public:
  PumpBench()
      : ours_(Server().Open()), other_(Server().Open()) {
    if (!ours_ || !other_) throw std::runtime_error("cannot open " + Server().Name());
    window_ = XCreateSimpleWindow(ours_.get(), DefaultRootWindow(ours_.get()), 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(ours_.get(), window_, PropertyChangeMask);
    news_ = XInternAtom(ours_.get(), "_PAXTE_NEWS", False);
    XInternAtom(other_.get(), "_PAXTE_NEWS", False);
    XSync(ours_.get(), False);
    watchdog_ = std::make_unique<Watchdog>(Server().Name(), window_);
  }

  ::Display* Ours() const { return ours_.get(); }
  ::Display* Other() const { return other_.get(); }
  Atom News() const { return news_; }

  // A change of the window's `_PAXTE_NEWS` through `display`, left in its
  // buffer.
  void ChangeNews(::Display* display) const {
    const unsigned char byte = 1;
    XChangeProperty(display, window_, news_, XA_INTEGER, 8, PropModeReplace, &byte, 1);
  }

  // One turn of the pump until a property change; returns the properties
  // that changed.
  std::vector<Atom> PumpOnce(int wakeFd = -1, const std::function<void()>& onWake = [] {}) {
    std::vector<Atom> changed;
    PumpEvents(
        ours_.get(), wakeFd,
        [&](XEvent& event) {
          if (event.type == PropertyNotify) changed.push_back(event.xproperty.atom);
        },
        [&] {
          ++wakes_;
          onWake();
        },
        [&] { return !changed.empty(); });
    return changed;
  }

  // How often the wake descriptor has woken the pump.
  int Wakes() const { return wakes_; }
  // Whether the pump slept until the watchdog woke it.
  bool SleptTooLong() const { return watchdog_->Barked(); }

 private:
  DisplayHandle ours_;
  DisplayHandle other_;
  ::Window window_ = None;
  Atom news_ = None;
  std::unique_ptr<Watchdog> watchdog_;
  int wakes_ = 0;
};

// Whatever is to come from the server is on its way before the pump sleeps,
// and whatever has come is handled instead of slept on.
TEST(EventPump, SleepsOnlyWhenNothingIsOnItsWay) {
  struct Case {
    const char* what;
    void (*before)(const PumpBench&);
  };
  const Case cases[] = {
      // Sits in Xlib's buffer until someone flushes it.
      {"a request of ours that asks no reply", [](const PumpBench& b) { b.ChangeNews(b.Ours()); }},
      // In our socket already; a flush reads it into Xlib's queue.
      {"an event another client caused",
       [](const PumpBench& b) {
         b.ChangeNews(b.Other());
         XSync(b.Other(), False);
       }},
  };
  for (const Case& c : cases) {
    PumpBench bench;
    c.before(bench);
    EXPECT_EQ(bench.PumpOnce(), std::vector<Atom>{bench.News()}) << c.what;
    EXPECT_FALSE(bench.SleptTooLong()) << "after " << c.what << ", the pump slept until the watchdog woke it";
  }
}

// A quit signal wakes the pump at once, though the server has nothing; once
// taken, it wakes the pump no more.
TEST(EventPump, AQuitSignalWakesThePumpOnce) {
  PumpBench bench;
  QuitSignals signals;
  ASSERT_EQ(::raise(SIGTERM), 0);
  bool taken = false;
  const auto take = [&] { taken = signals.Take(); };
  EXPECT_EQ(bench.PumpOnce(signals.Fd(), take), std::vector<Atom>{});
  EXPECT_FALSE(bench.SleptTooLong()) << "the pump slept through the signal until the watchdog woke it";
  EXPECT_EQ(bench.Wakes(), 1) << "the signal did not wake the pump";
  EXPECT_TRUE(taken);
  bench.ChangeNews(bench.Other());
  XFlush(bench.Other());
  EXPECT_EQ(bench.PumpOnce(signals.Fd(), take), std::vector<Atom>{bench.News()});
  EXPECT_EQ(bench.Wakes(), 1) << "the pump was woken again by a signal it had taken";
  EXPECT_FALSE(bench.SleptTooLong()) << "the pump slept through a change until the watchdog woke it";
}

}  // namespace
}  // namespace paxte::x11
