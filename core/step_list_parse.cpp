#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/step_lists.h"

namespace paxte {
namespace {

// Finds the next CR or LF at or after `from`. Each byte kind is searched with
// memchr and its position remembered, so a file with only LF endings costs
// one scan and one with CR LF endings two.
class LineEndFinder {
 public:
  explicit LineEndFinder(std::string_view text)
      : text_(text), nextCr_(Find('\r', 0)), nextLf_(Find('\n', 0)) {}

  std::size_t Next(std::size_t from) {
    if (nextCr_ < from) nextCr_ = Find('\r', from);
    if (nextLf_ < from) nextLf_ = Find('\n', from);
    return nextCr_ < nextLf_ ? nextCr_ : nextLf_;
  }

 private:
  std::size_t Find(char c, std::size_t from) const {
    const void* hit = std::memchr(text_.data() + from, c, text_.size() - from);
    if (hit == nullptr) return text_.size();
    return static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data());
  }

  std::string_view text_;
  std::size_t nextCr_;
  std::size_t nextLf_;
};

constexpr std::size_t kTagBytes = 3;

// What editors that save "UTF-8 with BOM" put before the first line.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The entry a line gives, or nothing for a comment. An empty line gives an
// empty entry, as a line of one to three bytes does: lists numbered against
// the original loader keep their numbering.
std::optional<std::string_view> EntryOf(std::string_view line) {
  if (!line.empty() && line.front() == ';') return std::nullopt;
  return line.substr(std::min(kTagBytes, line.size()));  // still a place in the text
}

// Calls `each` with every line of `text`; a CR, an LF or a CR LF ends one.
template <class Each>
void ForEachLine(std::string_view text, Each each) {
  LineEndFinder finder(text);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = finder.Next(start);
    each(text.substr(start, end - start));
    std::size_t next = end + 1;
    if (end < text.size() && text[end] == '\r' && next < text.size() && text[next] == '\n') {
      ++next;
    }
    start = next;
  }
}

}  // namespace

StepList::StepList(std::initializer_list<std::string_view> entries) {
  for (std::string_view entry : entries) push_back(entry);
}

void StepList::push_back(std::string_view entry) {
  const std::size_t offset = text_.size();
  text_.append(entry);
  AddPiece(offset, entry.size());
}

void StepList::AddPiece(std::size_t offset, std::size_t length) {
  constexpr std::size_t kMost = std::numeric_limits<std::uint32_t>::max();
  if (count_ >= kMost || offset > kMost || length > kMost - offset) {
    throw std::length_error("a step list of more than 4 GiB");
  }
  if (length != 0) {
    pieces_.push_back({static_cast<std::uint32_t>(count_), static_cast<std::uint32_t>(offset),
                       static_cast<std::uint32_t>(length)});
  }
  ++count_;
}

std::string_view StepList::operator[](std::size_t index) const {
  // As a checked container would: a caller's wrong index must not pass as an empty entry.
  if (index >= count_) throw std::out_of_range("a step list entry past the list's end");
  const auto piece = std::lower_bound(
      pieces_.begin(), pieces_.end(), index,
      [](const Piece& p, std::size_t wanted) { return p.index < wanted; });
  if (piece == pieces_.end() || piece->index != index) return {};
  return std::string_view(text_).substr(piece->offset, piece->length);
}

bool StepList::operator==(const StepList& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i) {
    if ((*this)[i] != other[i]) return false;
  }
  return true;
}

StepList ParseStepList(std::string_view bytes) { return ParseStepList(std::string(bytes)); }

// The file's bytes become the list's text and the entries point into them, so
// a list costs its file and one place per entry with text, whatever its length.
StepList ParseStepList(std::string&& bytes) {
  if (std::string_view(bytes).starts_with(kUtf8Bom)) bytes.erase(0, kUtf8Bom.size());
  bytes.resize(std::min(bytes.find('\0'), bytes.size()));
  StepList entries(std::move(bytes));
  const std::string_view text = entries.Text();
  std::size_t count = 0;
  ForEachLine(text, [&](std::string_view line) {
    const auto entry = EntryOf(line);
    count += entry && !entry->empty() ? 1 : 0;
  });
  entries.ReserveEntries(count);
  ForEachLine(text, [&](std::string_view line) {
    if (const auto entry = EntryOf(line)) {
      entries.AddPiece(static_cast<std::size_t>(entry->data() - text.data()), entry->size());
    }
  });
  return entries;
}

}  // namespace paxte
