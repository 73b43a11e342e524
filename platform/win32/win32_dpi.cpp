#include "platform/win32/win32_dpi.h"

namespace paxte {
namespace {

// Looked up at run time: the per-monitor functions are newer than the
// oldest Windows the program runs on.
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

template <class Fn>
Fn Lookup(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  // Through a plain function pointer, so no warning sees a cast between
  // unrelated function types.
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

GetDpiForWindowFn DpiForWindow() {
  static const auto fn = Lookup<GetDpiForWindowFn>(GetModuleHandleA("user32.dll"), "GetDpiForWindow");
  return fn;
}

GetDpiForMonitorFn DpiForMonitor() {
  // From the system folder only, never from beside the program.
  static const auto fn = Lookup<GetDpiForMonitorFn>(
      LoadLibraryExA("shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
  return fn;
}

int SystemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

int MonitorDpi(HMONITOR monitor) {
  UINT x = 0, y = 0;
  if (monitor != nullptr && DpiForMonitor() != nullptr &&
      SUCCEEDED(DpiForMonitor()(monitor, kEffectiveDpi, &x, &y)) && x > 0) {
    return static_cast<int>(x);
  }
  return SystemDpi();
}

int WindowDpi(HWND window) {
  if (DpiForWindow() != nullptr) {
    const UINT dpi = DpiForWindow()(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

}  // namespace paxte
