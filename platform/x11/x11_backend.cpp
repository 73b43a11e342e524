#include "platform/x11/x11_backend.h"

#include "platform/x11/x11_application.h"

namespace paxte {

X11Desktop MakeX11Desktop(const Bitmap& icon) {
  auto app = std::make_unique<x11::X11Application>(icon);
  auto shell = MakeLinuxShell(X11Alerts(*app));
  return {std::move(app), std::move(shell)};
}

DesktopAlerts X11Alerts(x11::X11Application& app) {
  return {[&app] { app.Bell(); }, [&app](const std::string& utf8) { app.ShowUtf8ErrorBox(utf8); }};
}

}  // namespace paxte
