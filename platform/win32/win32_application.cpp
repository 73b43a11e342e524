#include "platform/win32/win32_application.h"

#include <windows.h>

#include <utility>

#include "core/errors.h"
#include "version.h"
#include "platform/desktop_scale.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_window.h"
#include "platform/window_owner.h"

namespace paxte {
Win32Application::Win32Application(Rect largest, std::function<bool()> afterFirstPaint)
    : largest_(largest), afterFirstPaint_(std::move(afterFirstPaint)) {}

void Win32Application::SetTitle(const std::string& title) {
  title_ = title;
  if (main_ != nullptr && main_->Handle() != nullptr) SetWindowTextA(main_->Handle(), title.c_str());
}

std::unique_ptr<Window> Win32Application::NewWindow(const WindowSpec& spec, WindowEvents& events) {
  Win32Window* ownerWindow = OwnerOf(spec, main_);
  const bool isMain = ownerWindow == nullptr && main_ == nullptr;
  // The taskbar button shows the main window's caption, which must be the title.
  const std::string& caption = isMain && !title_.empty() ? title_ : spec.caption;
  auto window = std::make_unique<Win32Window>(*this, spec, caption, ownerWindow, events);
  if (isMain) main_ = window.get();
  return window;
}

void Win32Application::Run() {
  if (main_ == nullptr) throw PaxteError("There is no main window to run.");
  main_->Show();
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Win32Application::ShowErrorBox(const std::string& message) {
  // Owned by the window in use (the song window while it is shown).
  HWND owner = GetActiveWindow();
  // A box shown during the set-up, before the main window is shown, has no
  // owner: a hidden owner would be left in a state that ignores the mouse.
  if (owner == nullptr && IsWindowVisible(MainWindowHandle())) owner = MainWindowHandle();
  MessageBoxW(owner, WideFromAnsi(message).c_str(), WideFromAnsi(title_).c_str(),
              MB_ICONERROR | MB_OK);
}

void Win32Application::ErrorBeep() { MessageBeep(MB_ICONHAND); }

void Win32Application::ShowErrorDialog(const DialogText& text) {
  const std::wstring shown = WideDialogShown(text);
  MessageBoxW(MainWindowHandle(), shown.c_str(), kAppTitleWide, MB_ICONERROR | MB_OK);
}

bool Win32Application::IsOnSomeDisplay(Rect screenRect) const {
  const RECT rect{screenRect.left, screenRect.top, screenRect.right, screenRect.bottom};
  return MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr;
}

// Windows puts the primary monitor's corner at (0, 0) of the virtual screen,
// so the default place is on it already; the song window keeps the
// original's fixed place there.
WindowPos Win32Application::MonitorOrigin(WindowPos) const { return PrimaryMonitorOrigin(); }

WindowPos Win32Application::PrimaryMonitorOrigin() const { return {.left = 0, .top = 0}; }

int Win32Application::ScaleAt(WindowPos pos) const {
  const HMONITOR monitor = MonitorFromPoint(POINT{pos.left, pos.top}, MONITOR_DEFAULTTONEAREST);
  return ScaleOn(MonitorDpi(monitor), monitor);
}

int Win32Application::ScaleOn(int dpi, HMONITOR monitor) const {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor == nullptr || !GetMonitorInfoA(monitor, &info)) return ScaleForDpi(dpi);
  const RECT& work = info.rcWork;
  return FittingScale(ScaleForDpi(dpi), Rect{work.left, work.top, work.right, work.bottom},
                      largest_.Width(), largest_.Height());
}

HWND__* Win32Application::MainWindowHandle() const {
  return main_ != nullptr ? main_->Handle() : nullptr;
}

void Win32Application::RunModal(const Win32Window& modal) {
  MSG msg;
  while (modal.IsModal()) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: leave the quit for the outer loop.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Win32Application::Forget(const Win32Window& window) {
  if (main_ == &window) main_ = nullptr;
}

void Win32Application::Painted(const Win32Window& window) {
  if (&window != main_ || !afterFirstPaint_) return;
  if (std::exchange(afterFirstPaint_, nullptr)()) PostQuitMessage(0);
}

}  // namespace paxte
