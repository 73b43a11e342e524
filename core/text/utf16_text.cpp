#include "core/text/utf16_text.h"

#include <cstddef>

namespace paxte {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads the 16-bit units after the mark, in the mark's byte order.
class Units {
 public:
  Units(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

  // The next code point, moving past it; none at the end of the text.
  std::optional<char32_t> Next() {
    if (at_ >= bytes_.size()) return std::nullopt;
    if (at_ + 1 == bytes_.size()) {
      ++at_;
      return kReplacement;
    }
    const char32_t first = Unit();
    if (first < 0xD800 || first > 0xDFFF) return first;
    if (first >= 0xDC00 || at_ + 1 >= bytes_.size()) return kReplacement;
    const std::size_t kept = at_;
    const char32_t second = Unit();
    if (second < 0xDC00 || second > 0xDFFF) {
      at_ = kept;  // the unit after a lone lead surrogate is read on its own
      return kReplacement;
    }
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }

 private:
  char32_t Unit() {
    const auto high = static_cast<unsigned char>(bytes_[at_ + (bigEndian_ ? 0 : 1)]);
    const auto low = static_cast<unsigned char>(bytes_[at_ + (bigEndian_ ? 1 : 0)]);
    at_ += 2;
    return static_cast<char32_t>(high << 8 | low);
  }

  std::string_view bytes_;
  bool bigEndian_;
  std::size_t at_ = 0;
};

std::size_t Utf8Bytes(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

void AppendUtf8(char32_t c, std::string& out) {
  const std::size_t bytes = Utf8Bytes(c);
  if (bytes == 1) {
    out += static_cast<char>(c);
    return;
  }
  constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLead[bytes] | (c >> (6 * (bytes - 1))));
  for (std::size_t i = bytes - 1; i-- > 0;) out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

// Calls `each` with every code point up to the first U+0000.
template <class Each>
void ForEachCodePoint(std::string_view units, bool bigEndian, Each each) {
  Units reader(units, bigEndian);
  for (std::optional<char32_t> c = reader.Next(); c && *c != 0; c = reader.Next()) each(*c);
}

}  // namespace

std::optional<std::string> Utf8FromMarkedUtf16(std::string_view bytes) {
  const bool little = bytes.starts_with("\xFF\xFE");
  if (!little && !bytes.starts_with("\xFE\xFF")) return std::nullopt;
  const std::string_view units = bytes.substr(2);
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  // Measured first, so that the text costs its own size and no spare room.
  std::size_t size = kUtf8Mark.size();
  ForEachCodePoint(units, !little, [&size](char32_t c) { size += Utf8Bytes(c); });
  std::string utf8;
  utf8.reserve(size);
  utf8 += kUtf8Mark;
  ForEachCodePoint(units, !little, [&utf8](char32_t c) { AppendUtf8(c, utf8); });
  return utf8;
}

}  // namespace paxte
