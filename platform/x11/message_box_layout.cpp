#include "platform/x11/message_box_layout.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace paxte::x11 {
namespace {

// Lengths of the box at 1x, in pixels.
constexpr int kMaxTextWidth = 400;
constexpr int kMinTextWidth = 200;
constexpr int kPadding = 16;
constexpr int kButtonGap = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kButtonLabelPadding = 12;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …

struct Range {
  char32_t first;
  char32_t last;
};

// Scripts written without spaces, where a line may end after any character.
constexpr Range kWideRanges[] = {
    {0x1100, 0x115F},    // Hangul jamo
    {0x2E80, 0x303F},    // CJK radicals, ideographic punctuation
    {0x3040, 0x30FF},    // hiragana, katakana
    {0x3100, 0x9FFF},    // bopomofo .. CJK unified ideographs
    {0xAC00, 0xD7AF},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFFEF},    // full- and half-width forms
    {0x20000, 0x3FFFF},  // ideographs beyond the basic plane
};

// Japanese never starts a line with these (closing marks, small kana)...
constexpr std::u32string_view kNoBreakBefore =
    U"、。，．・：；？！ー」』）］｝〉》】〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ)]},.;:!?";
// ...nor ends one with these (opening marks).
constexpr std::u32string_view kNoBreakAfter = U"「『（［｛〈《【〔([{";

bool IsWide(char32_t c) {
  return std::any_of(std::begin(kWideRanges), std::end(kWideRanges),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// May a line end between `a` and `b`?
bool CanBreakBetween(char32_t a, char32_t b) {
  if (IsSpace(b)) return false;
  if (IsSpace(a)) return true;
  if (kNoBreakAfter.find(a) != std::u32string_view::npos ||
      kNoBreakBefore.find(b) != std::u32string_view::npos) {
    return false;
  }
  return a == U'/' || a == U'\\' || IsWide(a) || IsWide(b);
}

struct Glyph {
  std::size_t begin;  // byte range in the paragraph
  std::size_t end;
  char32_t code;
};

std::vector<Glyph> Decode(std::string_view text) {
  std::vector<Glyph> glyphs;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t begin = at;
    const char32_t code = NextCodePoint(text, at);
    glyphs.push_back({begin, at, code});
  }
  return glyphs;
}

// Greedy filling of one paragraph (no '\n' in it) into `lines`.
class ParagraphWrapper {
 public:
  ParagraphWrapper(std::string_view text, const MeasureText& measure, int maxWidth,
                   std::vector<std::string>& lines)
      : text_(text), glyphs_(Decode(text)), measure_(measure), maxWidth_(maxWidth), lines_(lines) {}

  void Run() {
    std::size_t start = 0;
    std::size_t lastBreak = 0;  // where the next line may begin; 0: nowhere yet
    std::size_t i = 0;
    while (i < glyphs_.size()) {
      if (i > start && CanBreakBetween(glyphs_[i - 1].code, glyphs_[i].code)) lastBreak = i;
      if (IsSpace(glyphs_[i].code) || i == start || Fits(start, i + 1)) {
        ++i;
        continue;
      }
      // Glyph i overflows: end the line at the last break, or cut the word here.
      const std::size_t next = lastBreak > start ? lastBreak : i;
      Emit(start, next);
      start = next;
      lastBreak = 0;
      i = start;
    }
    Emit(start, glyphs_.size());
  }

 private:
  std::string_view Bytes(std::size_t from, std::size_t to) const {
    if (from >= to) return {};
    return text_.substr(glyphs_[from].begin, glyphs_[to - 1].end - glyphs_[from].begin);
  }

  bool Fits(std::size_t from, std::size_t to) const {
    return measure_(Bytes(from, to)) <= maxWidth_;
  }

  // The line [from, to), without the spaces it ends with.
  void Emit(std::size_t from, std::size_t to) {
    while (to > from && IsSpace(glyphs_[to - 1].code)) --to;
    lines_.emplace_back(Bytes(from, to));
  }

  std::string_view text_;
  std::vector<Glyph> glyphs_;
  const MeasureText& measure_;
  int maxWidth_;
  std::vector<std::string>& lines_;
};

int WidestLine(const std::vector<std::string>& lines, const MeasureText& measure) {
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, measure(line));
  return widest;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view utf8, const MeasureText& measure,
                                  int maxWidth) {
  std::vector<std::string> lines;
  while (!utf8.empty()) {
    const std::size_t newline = utf8.find('\n');
    std::string_view paragraph = utf8.substr(0, newline);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    ParagraphWrapper(paragraph, measure, maxWidth, lines).Run();
    if (newline == std::string_view::npos) break;
    utf8.remove_prefix(newline + 1);
  }
  return lines;
}

MessageBoxLayout LayOutMessageBox(std::string_view utf8, const MeasureText& measure,
                                  int lineHeight, int scale, int maxHeight) {
  scale = std::clamp(scale, 1, 4);
  MessageBoxLayout box;
  box.lines = WrapText(utf8, measure, kMaxTextWidth * scale);
  box.lineHeight = lineHeight;
  const int buttonHeight = std::max(kButtonHeight * scale, lineHeight + 2 * scale);
  const int frame = (2 * kPadding + kButtonGap) * scale + buttonHeight;
  const auto fitting = static_cast<std::size_t>(std::max(1, (maxHeight - frame) / std::max(1, lineHeight)));
  if (box.lines.size() > fitting) {
    box.lines.resize(fitting);
    box.lines.back() += kEllipsis;
    box.shortened = true;
  }
  box.textX = kPadding * scale;
  box.textY = kPadding * scale;

  const int buttonWidth =
      std::max(kButtonWidth * scale, measure(kOkLabel) + 2 * kButtonLabelPadding * scale);
  const int contentWidth =
      std::max({WidestLine(box.lines, measure), buttonWidth, kMinTextWidth * scale});
  // An empty message keeps one line's room, so the box does not shrink to a button.
  const int textHeight = static_cast<int>(std::max<std::size_t>(box.lines.size(), 1)) * lineHeight;

  box.width = contentWidth + 2 * kPadding * scale;
  const int buttonLeft = (box.width - buttonWidth) / 2;
  const int buttonTop = box.textY + textHeight + kButtonGap * scale;
  box.button = {buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight};
  box.height = box.button.bottom + kPadding * scale;
  return box;
}

}  // namespace paxte::x11
