#pragma once

#include <cstdint>
#include <span>

namespace paxte {

// A stretch of addresses, end exclusive.
struct AddressSpan {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
  bool operator==(const AddressSpan&) const = default;
};

// Linux maps up to this many bytes of a file's cached pages, aligned, around
// each page a read faults in.
inline constexpr std::uintptr_t kFaultAround = 64 * 1024;

// The pages to let go for `bytes`: the fault-around windows that hold them,
// cut to `segment` (whole pages of one read-only segment that holds the
// bytes), so that no page of a neighbouring segment, relocated or written, is
// ever dropped.
AddressSpan PagesToLetGo(AddressSpan bytes, AddressSpan segment);

// Takes the pages that hold `bytes` out of the program's resident memory, with
// the pages the kernel mapped around them when they were read (its fault-around
// window), when the bytes lie in a read-only segment of the program itself: the
// pages come back from the program file when next read. Anything else (heap,
// written data, a library) is left as it is.
void LetPagesGo(std::span<const std::uint8_t> bytes);

}  // namespace paxte
