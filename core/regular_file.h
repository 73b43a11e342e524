#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/own_path.h"

namespace paxte {

// What ReadRegularFile gives for a pipe, a device or anything else that is
// not a plain file on disk; a directory gives EISDIR on POSIX and kIsAFolder
// on Windows, whose own code (EACCES) would send a player to the permissions.
inline constexpr int kNotARegularFile = -1;
// What it gives on Windows for a file that another program holds open without
// sharing it (the system's sharing violation).
inline constexpr int kHeldByAnotherProgram = -2;
// What it gives on Windows for a folder.
inline constexpr int kIsAFolder = -3;

// What it gives for a file larger than kMostFileBytes.
inline constexpr int kTooLarge = -4;

// The most a step list or the settings file may hold. Real ones hold a few
// kilobytes; a larger file is refused by its size before a byte is read, so
// a huge (or sparse) one costs neither memory nor time.
inline constexpr std::uint64_t kMostFileBytes = std::uint64_t{64} << 20;

// Reads the whole file at `path` into `bytes`. The open never waits (a named
// pipe with no writer would block it forever), and only a regular file (a
// disk file on Windows) is read, no more of it than it held when opened.
// Returns 0, kNotARegularFile, kHeldByAnotherProgram, kIsAFolder, kTooLarge,
// or the C library's errno value of the failure; `size`, when given, gets the
// size the file had when opened (what a refusal names). Declared here and
// defined by each platform's paxte_regular_file library (platform/posix,
// platform/win32), which paxte_core links, so that core holds no system
// header.
int ReadRegularFile(const NativePath& path, std::string& bytes, std::uint64_t* size = nullptr);

// The platforms' shared loop: the `size` bytes the file held when it was
// opened, and nothing that another program appends meanwhile, so a file that
// keeps growing is read in bounded time; one that shrank ends early.
// `read(into, room)` gives the count read, 0 at the end, or minus the errno
// value of a failure. Returns 0, kTooLarge or that errno value.
template <typename ReadChunk>
int ReadWhole(std::uint64_t size, ReadChunk read, std::string& bytes) {
  bytes.clear();
  if (size > kMostFileBytes) return kTooLarge;
  bytes.assign(static_cast<std::size_t>(size), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const long long got = read(bytes.data() + have, bytes.size() - have);
    if (got < 0) return static_cast<int>(-got);
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return 0;
}

}  // namespace paxte
