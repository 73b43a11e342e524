#pragma once

#include <optional>
#include <string_view>

// The scale an X11 desktop asks for, from what it sets for GTK and Xft
// programs. Needs no X server.
namespace paxte::x11 {

// The value of Xft.dpi in an X resource string, as the root window's
// RESOURCE_MANAGER holds it ("Xft.dpi:\t192\n..."), looked up as Xft looks
// it up; of equal entries the last counts. Nothing when
// no entry matches or its value is no positive number.
std::optional<double> XftDpi(std::string_view resources);

// GDK_SCALE when it holds a whole number of at least 1 (clamped to 4), else
// round(Xft.dpi / 96), else 1. `gdkScale` is the variable's text, or null
// when it is not set.
int DesktopScale(std::string_view resources, const char* gdkScale);

}  // namespace paxte::x11
