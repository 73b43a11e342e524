#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/errors.h"
#include "core/step_lists.h"

namespace paxte {
namespace {

[[noreturn]] void ThrowUnreadable(const std::string& path, int error) {
  throw PaxteError("Cannot read the step list \"" + path + "\": " + std::strerror(error) +
                   ". Put the file beside the program, readable, and start it again.");
}

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (file_ == nullptr) ThrowUnreadable(path, errno);
  }
  ~OpenFile() { std::fclose(file_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

// The size the stream reports, or 0 when it reports none. A first byte is
// read before asking, so that a directory (which fopen accepts on some
// systems and which reports a meaningless size) fails here.
std::size_t SizeHint(std::FILE* file) {
  const int first = std::fgetc(file);
  if (first == EOF) return 0;
  std::ungetc(first, file);
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return 0;
  return size > 0 ? static_cast<std::size_t>(size) : 0;
}

// One read of the whole file; whatever follows the reported size (a file that
// grew meanwhile, or a stream with no size) is read on in chunks.
std::string ReadAll(const std::string& path) {
  OpenFile file(path);
  errno = 0;
  const std::size_t hint = SizeHint(file.get());
  std::string bytes(hint, '\0');
  if (!std::ferror(file.get())) {
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    bytes.resize(got);
    char chunk[4096];
    std::size_t more = 0;
    while (got == hint && (more = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
      bytes.append(chunk, more);
    }
  }
  if (std::ferror(file.get())) ThrowUnreadable(path, errno != 0 ? errno : EIO);
  return bytes;
}

}  // namespace

std::array<LoadedList, 3> LoadStepLists(const std::string& programDir) {
  std::array<LoadedList, 3> lists;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    lists[i].file = programDir + kStepListFiles[i];
    lists[i].entries = ParseStepList(ReadAll(lists[i].file));
  }
  return lists;
}

}  // namespace paxte
