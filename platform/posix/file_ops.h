#pragma once

#include <string>
#include <string_view>

namespace paxte {

// The file-system calls behind the settings file, so that a test can make any
// one of them fail. Each returns 0 or the errno value of its failure.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // One directory; one that exists already counts as made.
  virtual int MakeFolder(const std::string& path) = 0;
  // A whole regular file, read without waiting (see ReadRegularFile); a pipe
  // or device gives kNotARegularFile, a directory EISDIR.
  virtual int ReadFile(const std::string& path, std::string& bytes) = 0;
  // Makes a new regular file and opens it for writing, with the permission
  // bits of `modeOf` when that exists (its owner is the caller), else 0666
  // less the umask. Held locked until it is closed. Whatever stands at `path`
  // is never opened: a leftover of a killed save is removed first, anything
  // else fails (EISDIR for a folder, EEXIST for the rest).
  virtual int Create(const std::string& path, const std::string& modeOf, int& fd) = 0;
  // Writes all of `bytes`.
  virtual int Write(int fd, std::string_view bytes) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;
  virtual int SyncFolder(const std::string& path) = 0;
};

}  // namespace paxte
