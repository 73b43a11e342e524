#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/choice.h"
#include "core/editions.h"
#include "core/own_path.h"
#include "core/text/list_text_rules.h"

namespace paxte {

// Entries in file order, numbered from 1; bytes in the system code page.
// All entries share one block of text, so a list of hundreds of thousands of
// lines costs two allocations instead of one per entry, and only an entry
// with text has a place: a list of empty lines costs nothing but its count.
class StepList {
 public:
  StepList() = default;
  StepList(std::initializer_list<std::string_view> entries);
  // A list whose block is `text`, with no entries yet: AddPiece adds them.
  explicit StepList(std::string text) : text_(std::move(text)) {}

  void push_back(std::string_view entry);
  // An entry that is the piece [offset, offset + length) of the block.
  void AddPiece(std::size_t offset, std::size_t length);
  // Room for `entries` entries that are not empty.
  void ReserveEntries(std::size_t entries) { pieces_.reserve(entries); }
  std::string_view Text() const { return text_; }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t index) const;
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }
  bool operator==(const StepList& other) const;

 private:
  // 32 bits each: a list is read whole into memory, and no file the launcher
  // reads is more than 4 GiB, so an entry costs 12 bytes, not 24 in 64-bit numbers.
  struct Piece {
    std::uint32_t index;
    std::uint32_t offset;
    std::uint32_t length;
  };
  std::string text_;
  std::vector<Piece> pieces_;  // the entries that are not empty, by index
  std::size_t count_ = 0;
};

// One edition's list, the file it came from (named in errors, so as text) and
// the code page its text is in.
struct LoadedList {
  std::string file;
  StepList entries;
  int codePage = kSystemCodePage;
};

// Every edition's list file, in enumerator order.
inline constexpr ByEdition<const char*> kStepListFiles = [] {
  ByEdition<const char*> files{};
  for (std::size_t i = 0; i < kEditionCount; ++i) files[i] = kEditionRows[i].listFile;
  return files;
}();

// Splits list-file bytes into entries (comments dropped, three-byte tags cut,
// nothing read after a NUL byte). The second form keeps the bytes it is given
// as the list's text instead of copying them.
StepList ParseStepList(std::string_view bytes);
StepList ParseStepList(std::string&& bytes);

// Reads every edition's list file from programFolder, in enumerator order, each in
// the code page `rules` find for it. Throws PaxteError naming the file and the
// reason when one cannot be read.
ByEdition<LoadedList> LoadStepLists(const OwnPath& programFolder,
                                        const ListTextRules& rules = AsciiListRules());

}  // namespace paxte
