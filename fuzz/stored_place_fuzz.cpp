// Settings-file bytes give the main window's stored place, which is put on a
// fake desktop of one to four monitors of any layout and scale: the window
// must stand where it was stored while its title band shows on a monitor, and
// at the default place otherwise. The sanitizers stop any overflow on the way.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ini_text.h"
#include "fuzz/fuzz_check.h"
#include "ui/main_layout.h"
#include "ui/stored_place.h"

namespace {

using namespace paxte;

// Monitors as X11 and Windows report them: 16-bit corners and sizes.
class FakeDesktop final : public Application {
 public:
  explicit FakeDesktop(FuzzedDataProvider& bytes) {
    const int count = bytes.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < count; ++i) {
      const int left = bytes.ConsumeIntegral<std::int16_t>();
      const int top = bytes.ConsumeIntegral<std::int16_t>();
      const int width = bytes.ConsumeIntegralInRange(1, 65535);
      const int height = bytes.ConsumeIntegralInRange(1, 65535);
      monitors.push_back({left, top, left + width, top + height});
      scales.push_back(bytes.ConsumeIntegralInRange(1, 4));
    }
  }

  // The monitor that holds the point, else the primary one (the first).
  std::size_t MonitorAt(WindowPos pos) const {
    for (std::size_t i = 0; i < monitors.size(); ++i) {
      const Rect& m = monitors[i];
      if (m.left <= pos.left && pos.left < m.right && m.top <= pos.top && pos.top < m.bottom) {
        return i;
      }
    }
    return 0;
  }

  bool IsOnSomeDisplay(Rect r) const override {
    for (const Rect& m : monitors) {
      if (r.left < m.right && r.right > m.left && r.top < m.bottom && r.bottom > m.top) return true;
    }
    return false;
  }
  int ScaleAt(WindowPos pos) const override { return scales[MonitorAt(pos)]; }
  WindowPos MonitorOrigin(WindowPos pos) const override {
    const Rect& m = monitors[MonitorAt(pos)];
    return {.left = m.left, .top = m.top};
  }
  WindowPos PrimaryMonitorOrigin() const override {
    return {.left = monitors[0].left, .top = monitors[0].top};
  }

  void SetTitle(const std::string&) override {}
  std::unique_ptr<Window> NewWindow(const WindowSpec&, WindowEvents&) override { return nullptr; }
  void Run() override {}
  void ShowErrorBox(const std::string&) override {}
  void ErrorBeep() override {}
  void ShowErrorDialog(const DialogText&) override {}

  std::vector<Rect> monitors;
  std::vector<int> scales;
};

// Whether the title band of a window at `pos` shows on some monitor, in 64
// bits from the layout's table, independently of the code under test.
bool BandShows(const FakeDesktop& desktop, WindowPos pos) {
  const Rect band = PlaceOf(FaceElement::MoveBand).clicked;
  const std::int64_t s = desktop.ScaleAt(pos);
  const std::int64_t left = pos.left + band.left * s, right = pos.left + band.right * s;
  const std::int64_t top = pos.top + band.top * s, bottom = pos.top + band.bottom * s;
  for (const Rect& m : desktop.monitors) {
    if (left < m.right && right > m.left && top < m.bottom && bottom > m.top) return true;
  }
  return false;
}

void CheckPlace(const FakeDesktop& desktop, WindowPos stored) {
  const WindowPos placed = ReachablePlace(desktop, stored);
  if (BandShows(desktop, stored)) {
    PAXTE_FUZZ_CHECK(placed == stored);
    return;
  }
  // Out of reach: the default place, 10 pixels into the primary monitor.
  const WindowPos origin = desktop.PrimaryMonitorOrigin();
  PAXTE_FUZZ_CHECK(placed == (WindowPos{.left = origin.left + 10, .top = origin.top + 10}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes(data, size);
  const FakeDesktop desktop(bytes);
  // The place exactly as numbers, then as a settings file that holds them.
  const WindowPos direct{.left = bytes.ConsumeIntegral<std::int32_t>(),
                         .top = bytes.ConsumeIntegral<std::int32_t>()};
  CheckPlace(desktop, direct);
  const Settings stored = ReadIniSettings(bytes.ConsumeRemainingBytesAsString());
  CheckPlace(desktop, {.left = stored.left, .top = stored.top});
  return 0;
}
