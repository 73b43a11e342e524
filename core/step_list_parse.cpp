#include <cstring>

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

void AddLine(std::string_view line, StepList& entries) {
  if (!line.empty() && line.front() == ';') return;
  // An empty line gives an empty entry, as a line of one to three bytes does:
  // lists numbered against the original loader keep their numbering.
  entries.push_back(line.size() > kTagBytes ? line.substr(kTagBytes) : std::string_view());
}

}  // namespace

StepList::StepList(std::initializer_list<std::string_view> entries) {
  for (std::string_view entry : entries) push_back(entry);
}

void StepList::push_back(std::string_view entry) {
  spans_.push_back({text_.size(), entry.size()});
  text_.append(entry);
}

void StepList::reserve(std::size_t entries, std::size_t bytes) {
  spans_.reserve(entries);
  text_.reserve(bytes);
}

bool StepList::operator==(const StepList& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i) {
    if ((*this)[i] != other[i]) return false;
  }
  return true;
}

StepList ParseStepList(std::string_view bytes) {
  StepList entries;
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  if (bytes.empty()) return entries;
  // A guess at the line count; the tags cut make the text a little smaller.
  entries.reserve(bytes.size() / 24 + 1, bytes.size());
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size())) {
    bytes = bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
  }

  LineEndFinder finder(bytes);
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = finder.Next(start);
    AddLine(bytes.substr(start, end - start), entries);
    std::size_t next = end + 1;
    if (end < bytes.size() && bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') {
      ++next;
    }
    start = next;
  }
  return entries;
}

}  // namespace paxte
