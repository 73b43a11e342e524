#pragma once

#include <cstdint>
#include <span>

namespace paxte {

// Takes the pages that hold `bytes` out of the program's resident memory, with
// the pages the kernel mapped around them when they were read (its fault-around
// window), when the bytes lie in a read-only segment of the program itself: the
// pages come back from the program file when next read. Anything else (heap,
// written data, a library) is left as it is.
void LetPagesGo(std::span<const std::uint8_t> bytes);

}  // namespace paxte
