#include "platform/x11/message_box_fonts.h"

#include <X11/Xft/Xft.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/x11/message_box_layout.h"

namespace paxte::x11 {
namespace {

constexpr int kPixelSize = 13;

// Tried for each character in this order: the first font with its glyph
// draws it, so Latin text looks like the desktop's and Japanese is legible.
constexpr const char* kFontPatterns[] = {
    "DejaVu Sans",
    "VL PGothic,sans-serif:lang=ja",
};

// What fontconfig is asked for a character none of those fonts has (Korean,
// Chinese, Thai...): any font with it, at the box's size.
constexpr const char* kFallbackPattern = "sans-serif";

// The few Xft and fontconfig calls the box makes. The program is not linked
// against Xft, so that starting it never loads Xft, fontconfig or FreeType.
struct XftApi {
  decltype(&XftFontOpenName) fontOpenName = nullptr;
  decltype(&XftFontClose) fontClose = nullptr;
  decltype(&XftCharExists) charExists = nullptr;
  decltype(&XftTextExtentsUtf8) textExtentsUtf8 = nullptr;
  decltype(&XftDrawCreate) drawCreate = nullptr;
  decltype(&XftDrawChange) drawChange = nullptr;
  decltype(&XftDrawDestroy) drawDestroy = nullptr;
  decltype(&XftDrawStringUtf8) drawStringUtf8 = nullptr;
  decltype(&XftColorAllocValue) colorAllocValue = nullptr;
  decltype(&XftColorFree) colorFree = nullptr;
  decltype(&XftFontMatch) fontMatch = nullptr;
  decltype(&XftFontOpenPattern) fontOpenPattern = nullptr;
  decltype(&FcNameParse) nameParse = nullptr;
  decltype(&FcPatternAddCharSet) patternAddCharSet = nullptr;
  decltype(&FcPatternDestroy) patternDestroy = nullptr;
  decltype(&FcCharSetCreate) charSetCreate = nullptr;
  decltype(&FcCharSetAddChar) charSetAddChar = nullptr;
  decltype(&FcCharSetDestroy) charSetDestroy = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

XftApi LoadXftApi() {
  // Never closed: Xft hooks its clean-up into XCloseDisplay.
  void* library = dlopen("libXft.so.2", RTLD_NOW | RTLD_LOCAL);
  XftApi api;
  if (library == nullptr) return api;
  const bool all = Resolve(library, "XftFontOpenName", api.fontOpenName) &&
                   Resolve(library, "XftFontClose", api.fontClose) &&
                   Resolve(library, "XftCharExists", api.charExists) &&
                   Resolve(library, "XftTextExtentsUtf8", api.textExtentsUtf8) &&
                   Resolve(library, "XftDrawCreate", api.drawCreate) &&
                   Resolve(library, "XftDrawChange", api.drawChange) &&
                   Resolve(library, "XftDrawDestroy", api.drawDestroy) &&
                   Resolve(library, "XftDrawStringUtf8", api.drawStringUtf8) &&
                   Resolve(library, "XftColorAllocValue", api.colorAllocValue) &&
                   Resolve(library, "XftColorFree", api.colorFree) &&
                   Resolve(library, "XftFontMatch", api.fontMatch) &&
                   Resolve(library, "XftFontOpenPattern", api.fontOpenPattern) &&
                   // Found through Xft, which is linked against fontconfig.
                   Resolve(library, "FcNameParse", api.nameParse) &&
                   Resolve(library, "FcPatternAddCharSet", api.patternAddCharSet) &&
                   Resolve(library, "FcPatternDestroy", api.patternDestroy) &&
                   Resolve(library, "FcCharSetCreate", api.charSetCreate) &&
                   Resolve(library, "FcCharSetAddChar", api.charSetAddChar) &&
                   Resolve(library, "FcCharSetDestroy", api.charSetDestroy);
  if (!all) api.fontOpenName = nullptr;
  return api;
}

// The loaded library, or nullptr when it is missing or incomplete.
const XftApi* Xft() {
  static const XftApi api = LoadXftApi();
  return api.fontOpenName != nullptr ? &api : nullptr;
}

// One 16-bit channel of 0xRRGGBB, `shift` bits up.
unsigned short Channel(std::uint32_t rgb, int shift) {
  return static_cast<unsigned short>(((rgb >> shift) & 0xFF) * 0x101);
}

const FcChar8* Bytes(std::string_view utf8) { return reinterpret_cast<const FcChar8*>(utf8.data()); }

class XftFonts final : public BoxFonts {
 public:
  XftFonts(Display* display, const BoxVisual& visual, const XftApi& api,
           std::vector<XftFont*> fonts, int pixelSize, std::uint32_t rgb)
      : display_(display), visual_(visual), xft_(api), fonts_(std::move(fonts)), pixelSize_(pixelSize) {
    const XRenderColor color{Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), 0xFFFF};
    colorOk_ = xft_.colorAllocValue(display_, visual_.visual, visual_.colormap, &color, &color_) != 0;
    // The box's lines are as tall as these fonts make them; a fallback font
    // draws on the same baselines.
    for (XftFont* font : fonts_) {
      ascent_ = std::max(ascent_, font->ascent);
      descent_ = std::max(descent_, font->descent);
    }
  }

  ~XftFonts() override {
    if (draw_ != nullptr) xft_.drawDestroy(draw_);
    if (colorOk_) xft_.colorFree(display_, visual_.visual, visual_.colormap, &color_);
    for (XftFont* font : fonts_) xft_.fontClose(display_, font);
  }

  int Width(std::string_view utf8) const override {
    int width = 0;
    ForEachRun(utf8, [&](XftFont* font, std::string_view run) { width += Advance(font, run); });
    return width;
  }

  void Draw(Drawable target, int x, int baseline, std::string_view utf8) override {
    if (!colorOk_) return;
    if (draw_ == nullptr) {
      draw_ = xft_.drawCreate(display_, target, visual_.visual, visual_.colormap);
      if (draw_ == nullptr) return;
    } else {
      xft_.drawChange(draw_, target);
    }
    ForEachRun(utf8, [&](XftFont* font, std::string_view run) {
      xft_.drawStringUtf8(draw_, &color_, font, x, baseline, Bytes(run),
                          static_cast<int>(run.size()));
      x += Advance(font, run);
    });
  }

  bool Shows(std::string_view utf8) const override {
    if (!colorOk_) return false;
    for (std::size_t at = 0; at < utf8.size();) {
      if (FontFor(NextCodePoint(utf8, at)) == nullptr) return false;
    }
    return true;
  }

  int Ascent() const override { return ascent_; }
  int Descent() const override { return descent_; }

 private:
  // The first of the fonts opened so far with a glyph for `code`, else one
  // fontconfig finds for it, kept for the characters that follow.
  XftFont* FontFor(char32_t code) const {
    for (XftFont* font : fonts_) {
      if (xft_.charExists(display_, font, code) != 0) return font;
    }
    if (std::find(missing_.begin(), missing_.end(), code) != missing_.end()) return nullptr;
    if (XftFont* font = FallbackFor(code)) {
      fonts_.push_back(font);
      return font;
    }
    missing_.push_back(code);
    return nullptr;
  }

  // As dwm does: the best match of a pattern that asks for this one
  // character; nullptr when even that font lacks it.
  XftFont* FallbackFor(char32_t code) const {
    const std::string name = std::string(kFallbackPattern) + ":pixelsize=" +
                             std::to_string(pixelSize_);
    FcPattern* pattern = xft_.nameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) return nullptr;
    FcCharSet* characters = xft_.charSetCreate();
    if (characters != nullptr) {
      xft_.charSetAddChar(characters, code);
      xft_.patternAddCharSet(pattern, FC_CHARSET, characters);
      xft_.charSetDestroy(characters);
    }
    FcResult result = FcResultNoMatch;
    FcPattern* match = xft_.fontMatch(display_, DefaultScreen(display_), pattern, &result);
    xft_.patternDestroy(pattern);
    if (match == nullptr) return nullptr;
    XftFont* font = xft_.fontOpenPattern(display_, match);  // owns `match` from here on
    if (font == nullptr) {
      xft_.patternDestroy(match);
      return nullptr;
    }
    if (xft_.charExists(display_, font, code) == 0) {
      xft_.fontClose(display_, font);
      return nullptr;
    }
    return font;
  }

  int Advance(XftFont* font, std::string_view run) const {
    XGlyphInfo extents{};
    xft_.textExtentsUtf8(display_, font, Bytes(run), static_cast<int>(run.size()), &extents);
    return extents.xOff;
  }

  // Calls `f(font, run)` for the longest runs of characters that one font
  // draws; a character no font has goes to the first, which shows a box.
  template <typename F>
  void ForEachRun(std::string_view utf8, F f) const {
    std::size_t runStart = 0;
    XftFont* runFont = nullptr;
    for (std::size_t at = 0; at < utf8.size();) {
      const std::size_t start = at;
      XftFont* font = FontFor(NextCodePoint(utf8, at));
      if (font == nullptr) font = fonts_.front();
      if (font != runFont && start > runStart) f(runFont, utf8.substr(runStart, start - runStart));
      if (font != runFont) runStart = start;
      runFont = font;
    }
    if (runFont != nullptr) f(runFont, utf8.substr(runStart));
  }

  Display* display_;
  BoxVisual visual_;
  const XftApi& xft_;
  // The box's own fonts, then the fallback fonts found so far.
  mutable std::vector<XftFont*> fonts_;
  // Characters no font has: fontconfig is not asked twice.
  mutable std::vector<char32_t> missing_;
  int pixelSize_;
  XftColor color_{};
  bool colorOk_ = false;
  XftDraw* draw_ = nullptr;
  int ascent_ = 0;
  int descent_ = 0;
};

std::unique_ptr<BoxFonts> OpenXftFonts(Display* display, const BoxVisual& visual, int scale,
                                       std::uint32_t rgb) {
  const XftApi* xft = Xft();
  if (xft == nullptr) return nullptr;
  const int pixelSize = kPixelSize * scale;
  const std::string size = ":pixelsize=" + std::to_string(pixelSize);
  std::vector<XftFont*> fonts;
  for (const char* pattern : kFontPatterns) {
    XftFont* font = xft->fontOpenName(display, DefaultScreen(display), (pattern + size).c_str());
    if (font != nullptr) fonts.push_back(font);
  }
  if (fonts.empty()) return nullptr;
  return std::make_unique<XftFonts>(display, visual, *xft, std::move(fonts), pixelSize, rgb);
}

// The X server's own bitmap font: ASCII only, every other character a '?'.
class CoreFonts final : public BoxFonts {
 public:
  CoreFonts(Display* display, const BoxVisual& visual, XFontStruct* font, std::uint32_t rgb)
      : display_(display), font_(font), pixel_(BoxPixel(display, visual, rgb)) {}
  ~CoreFonts() override {
    if (gc_ != nullptr) XFreeGC(display_, gc_);
    XFreeFont(display_, font_);
  }

  int Width(std::string_view utf8) const override {
    const std::string ascii = Ascii(utf8);
    return XTextWidth(font_, ascii.data(), static_cast<int>(ascii.size()));
  }

  void Draw(Drawable target, int x, int baseline, std::string_view utf8) override {
    const std::string ascii = Ascii(utf8);
    // Made on the target, whose depth may not be the root's.
    if (gc_ == nullptr) {
      XGCValues values{};
      values.font = font_->fid;
      values.foreground = pixel_;
      gc_ = XCreateGC(display_, target, GCFont | GCForeground, &values);
    }
    XDrawString(display_, target, gc_, x, baseline, ascii.data(), static_cast<int>(ascii.size()));
  }

  bool Shows(std::string_view utf8) const override { return Ascii(utf8) == utf8; }
  int Ascent() const override { return font_->ascent; }
  int Descent() const override { return font_->descent; }

 private:
  static std::string Ascii(std::string_view utf8) {
    std::string ascii;
    for (std::size_t at = 0; at < utf8.size();) {
      const char32_t code = NextCodePoint(utf8, at);
      ascii += code >= 0x20 && code < 0x7F ? static_cast<char>(code) : '?';
    }
    return ascii;
  }

  Display* display_;
  XFontStruct* font_;
  unsigned long pixel_;
  GC gc_ = nullptr;
};

}  // namespace

unsigned long BoxPixel(Display* display, const BoxVisual& visual, std::uint32_t rgb) {
  XColor color{};
  color.red = Channel(rgb, 16);
  color.green = Channel(rgb, 8);
  color.blue = Channel(rgb, 0);
  if (XAllocColor(display, visual.colormap, &color) == 0) {
    return rgb >= 0x808080 ? WhitePixel(display, DefaultScreen(display))
                           : BlackPixel(display, DefaultScreen(display));
  }
  return color.pixel;
}

std::unique_ptr<BoxFonts> OpenBoxFonts(Display* display, const BoxVisual& visual, int scale,
                                       std::uint32_t rgb) {
  if (std::unique_ptr<BoxFonts> fonts = OpenXftFonts(display, visual, scale, rgb)) return fonts;
  if (XFontStruct* font = XLoadQueryFont(display, "fixed")) {
    return std::make_unique<CoreFonts>(display, visual, font, rgb);
  }
  return nullptr;
}

}  // namespace paxte::x11
