#include "platform/x11/x11_desktop_scale.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "pixels/scaled_present.h"
#include "platform/desktop_scale.h"
#include "platform/x11/x_resources.h"

namespace paxte::x11 {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kDigits = "0123456789";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text of the resource Xft itself reads (XGetDefault(display, "Xft",
// "dpi")), so "*dpi" and "Xft*dpi" count as they count for Xft.
std::optional<std::string> XftDpiText(std::string_view resources) {
  constexpr std::string_view kNames[] = {"Xft", "dpi"};
  constexpr std::string_view kClasses[] = {"Program", "Name"};
  return FindResource(resources, kNames, kClasses);
}

// A density as xrdb writes one: digits, and a fraction after a point. Read by
// hand: the library's reading of floating-point text would bring the maths
// library into every start of the program.
std::optional<double> PositiveNumber(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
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
  if (digits.empty() || digits.find_first_not_of(kDigits) != std::string_view::npos)
    return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) return kMaxScale;
  if (error != std::errc() || value < kMinScale) return std::nullopt;
  return std::min(value, kMaxScale);
}

}  // namespace

std::optional<double> XftDpi(std::string_view resources) {
  const std::optional<std::string> text = XftDpiText(resources);
  if (!text) return std::nullopt;
  return PositiveNumber(Trimmed(*text));
}

int DesktopScale(std::string_view resources, const char* gdkScale) {
  if (const auto whole = WholeScale(gdkScale)) return *whole;
  if (const auto dpi = XftDpi(resources)) return ScaleForDpi(*dpi);
  return kMinScale;
}

}  // namespace paxte::x11
