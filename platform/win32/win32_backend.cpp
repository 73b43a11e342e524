/*
 * Builds the Windows desktop from a Win32Application and a Win32ViewerStarter that reads its owner
 * window from the application's main window whenever the starter asks for it.
 */
#include "platform/win32/win32_backend.h"

#include <utility>

#include "platform/win32/win32_application.h"
#include "platform/win32/win32_viewer_starter.h"

namespace paxte {

Desktop MakeWin32Desktop(Rect largest, std::function<bool()> afterFirstPaint) {
  auto app = std::make_unique<Win32Application>(largest, std::move(afterFirstPaint));
  Win32Application* owner = app.get();
  // The lambda holds a raw pointer, so the application must outlive the starter.
  auto starter = std::make_unique<Win32ViewerStarter>([owner] { return owner->MainWindowHandle(); });
  return {std::move(app), std::move(starter)};
}

}  // namespace paxte
