#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace paxte::x11 {

// What the box is drawn in: the faces' true-colour visual where the server
// has one (an 8-bit PseudoColor one renders Xft's text on black), else the
// default visual.
struct BoxVisual {
  Visual* visual;
  int depth;
  Colormap colormap;
};

// The message box's text in one colour: measured, drawn, and asked whether
// it can show a text at all.
class BoxFonts {
 public:
  virtual ~BoxFonts() = default;
  virtual int Width(std::string_view utf8) const = 0;
  // Draws `utf8` onto `target` (of the box visual's depth) with its
  // baseline at `baseline`.
  virtual void Draw(Drawable target, int x, int baseline, std::string_view utf8) = 0;
  // False when some character of `utf8` would not show as itself.
  virtual bool Shows(std::string_view utf8) const = 0;
  virtual int Ascent() const = 0;
  virtual int Descent() const = 0;
};

// The pixel of colour `rgb` (0xRRGGBB) in the box visual's colormap.
unsigned long BoxPixel(Display* display, const BoxVisual& visual, std::uint32_t rgb);

// Xft with a Latin and a Japanese font at 13 x `scale` pixels, and for any
// character neither has, a font fontconfig finds for it, loaded with dlopen
// on the first call; the core font "fixed" (ASCII only) when Xft or its
// fonts cannot be had; nullptr when not even that opens. The text is drawn in
// colour `rgb`.
std::unique_ptr<BoxFonts> OpenBoxFonts(Display* display, const BoxVisual& visual, int scale,
                                       std::uint32_t rgb);

}  // namespace paxte::x11
