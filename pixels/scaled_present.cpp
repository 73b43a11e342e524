#include "pixels/scaled_present.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

#include "core/errors.h"

namespace paxte {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One resource line, "name:value" with blanks allowed around both, when it
// names Xft.dpi; comments ("!") and other names give nothing.
std::optional<std::string_view> XftDpiText(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  if (Trimmed(line.substr(0, colon)) != "Xft.dpi") return std::nullopt;
  return Trimmed(line.substr(colon + 1));
}

// A density as xrdb writes one: digits, and a fraction after a point. Read by
// hand: the library's reading of floating-point text would bring the maths
// library into every start of the program.
std::optional<double> PositiveNumber(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  constexpr const char* kDigits = "0123456789";
  if (whole.find_first_not_of(kDigits) != std::string_view::npos ||
      fraction.find_first_not_of(kDigits) != std::string_view::npos ||
      whole.size() + fraction.size() == 0 || whole.size() > 9) {
    return std::nullopt;
  }
  double value = 0;
  for (const char c : whole) value = value * 10 + (c - '0');
  double unit = 1;
  for (const char c : fraction) value += (c - '0') * (unit /= 10);
  if (!(value > 0)) return std::nullopt;
  return value;
}

// GDK_SCALE counts only as digits alone: "2", not "2.5", " 2" or "-1".
std::optional<int> WholeScale(const char* text) {
  if (text == nullptr) return std::nullopt;
  const std::string_view digits(text);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) return kMaxScale;
  if (error != std::errc() || value < kMinScale) return std::nullopt;
  return std::min(value, kMaxScale);
}

// The first enlarged row of each face row is written pixel by pixel; the
// other scale - 1 rows are copies of it. With the scale fixed at compile time
// the inner loop is a straight store of `Scale` equal words.
template <int Scale>
void Enlarge(const Bitmap& face, std::uint32_t* dst, std::size_t stride) {
  const std::size_t rowBytes = static_cast<std::size_t>(face.Width()) * Scale * sizeof(std::uint32_t);
  for (int y = 0; y < face.Height(); ++y) {
    const std::uint32_t* from = face.Row(y);
    std::uint32_t* first = dst + static_cast<std::size_t>(y) * Scale * stride;
    for (int x = 0; x < face.Width(); ++x) {
      const std::uint32_t pixel = from[x];
      for (int i = 0; i < Scale; ++i) first[x * Scale + i] = pixel;
    }
    for (int i = 1; i < Scale; ++i) std::memcpy(first + i * stride, first, rowBytes);
  }
}

void CheckScale(int scale) {
  if (scale < kMinScale || scale > kMaxScale)
    throw PaxteError("Cannot draw the window at " + std::to_string(scale) +
                     " times its size: the scale must be 1 to 4.");
}

}  // namespace

int ScaleForDpi(double dpi) {
  if (!(dpi > 0)) return kMinScale;
  // Clamped before rounding, so no density can overflow the conversion.
  const double ratio = std::min(dpi / 96.0, double{kMaxScale});
  // Half rounds up, as lround does for a positive ratio.
  return std::clamp(static_cast<int>(ratio + 0.5), kMinScale, kMaxScale);
}

std::optional<double> XftDpi(std::string_view resources) {
  std::optional<double> dpi;
  while (!resources.empty()) {
    const auto newline = resources.find('\n');
    const std::string_view line = resources.substr(0, newline);
    resources = newline == std::string_view::npos ? std::string_view{} : resources.substr(newline + 1);
    if (const auto text = XftDpiText(line)) {
      if (const auto value = PositiveNumber(*text)) dpi = value;
    }
  }
  return dpi;
}

int DesktopScale(std::string_view resources, const char* gdkScale) {
  if (const auto whole = WholeScale(gdkScale)) return *whole;
  if (const auto dpi = XftDpi(resources)) return ScaleForDpi(*dpi);
  return kMinScale;
}

int ToLogical(int physical, int scale) {
  const int quotient = physical / scale;
  return physical % scale < 0 ? quotient - 1 : quotient;
}

void PresentScaled(const Bitmap& face, int scale, std::uint32_t* dst, std::size_t stride) {
  CheckScale(scale);
  switch (scale) {
    case 1: Enlarge<1>(face, dst, stride); return;
    case 2: Enlarge<2>(face, dst, stride); return;
    case 3: Enlarge<3>(face, dst, stride); return;
    default: Enlarge<4>(face, dst, stride); return;
  }
}

void PresentScaled(const Bitmap& face, int scale, Bitmap& dst) {
  CheckScale(scale);
  const int width = face.Width() * scale;
  const int height = face.Height() * scale;
  if (dst.Width() != width || dst.Height() != height) dst = Bitmap(width, height);
  PresentScaled(face, scale, dst.Row(0), static_cast<std::size_t>(width));
}

}  // namespace paxte
