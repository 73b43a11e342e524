#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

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

// Reads the whole file at `path` into `bytes`. The open never waits (a named
// pipe with no writer would block it forever), and only a regular file (a
// disk file on Windows) is read. Returns 0, kNotARegularFile,
// kHeldByAnotherProgram, kIsAFolder, or the C library's errno value of the
// failure. Each
// platform provides it (platform/posix, platform/win32), so that core holds no
// system header.
int ReadRegularFile(const std::filesystem::path& path, std::string& bytes);

// The platforms' shared loop: one read of the size the file reported, then
// on in chunks for whatever follows it (a file that grew meanwhile).
// `read(into, room)` gives the count read, 0 at the end, or minus the errno
// value of a failure. Returns 0 or that errno value.
template <typename ReadChunk>
int ReadWhole(std::size_t sizeHint, ReadChunk read, std::string& bytes) {
  bytes.assign(sizeHint, '\0');
  std::size_t have = 0;
  char chunk[8192];
  for (;;) {
    const bool sized = have < bytes.size();
    char* into = sized ? bytes.data() + have : chunk;
    const std::size_t room = sized ? bytes.size() - have : sizeof chunk;
    const long long got = read(into, room);
    if (got < 0) return static_cast<int>(-got);
    if (got == 0) break;
    if (!sized) bytes.append(chunk, static_cast<std::size_t>(got));
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return 0;
}

}  // namespace paxte
