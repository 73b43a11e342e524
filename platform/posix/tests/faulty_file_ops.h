/*
 * Wraps the real PosixFileOps so that a test can make one or two chosen steps fail. Each override
 * asks Fails whether its Step is named in failing or alsoFailing. If it is, the override returns
 * error without touching the file system; if not, it forwards the call. Tests set the public
 * fields before the call under test and put failing back to None afterwards.
 */
#pragma once

#include <cerrno>
#include <string>

#include "platform/posix/posix_file_ops.h"

namespace paxte::test_support {

// One value per FileOps call. Fails is only ever asked about real steps, so None never matches any
// of them.
enum class Step { None, MakeFolder, ReadFile, Create, Write, Sync, Close, Rename, Unlink, SyncFolder };

// The real calls, except that `failing` (and `alsoFailing`) fails with `error`
// and does nothing.
class FaultyFileOps final : public FileOps {
 public:
  int MakeFolder(const std::string& path) override {
    return Fails(Step::MakeFolder) ? error : real_.MakeFolder(path);
  }
  int ReadFile(const std::string& path, std::string& bytes) override {
    return Fails(Step::ReadFile) ? error : real_.ReadFile(path, bytes);
  }
  int Create(const std::string& path, const std::string& modeOf, int& fd) override {
    return Fails(Step::Create) ? error : real_.Create(path, modeOf, fd);
  }
  int Write(int fd, std::string_view bytes) override {
    return Fails(Step::Write) ? error : real_.Write(fd, bytes);
  }
  int Sync(int fd) override { return Fails(Step::Sync) ? error : real_.Sync(fd); }
  int Close(int fd) override {
    // The descriptor is released even when the close reports a failure.
    const int result = real_.Close(fd);
    return Fails(Step::Close) ? error : result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails(Step::Rename) ? error : real_.Rename(from, to);
  }
  int Unlink(const std::string& path) override {
    return Fails(Step::Unlink) ? error : real_.Unlink(path);
  }
  int SyncFolder(const std::string& path) override {
    return Fails(Step::SyncFolder) ? error : real_.SyncFolder(path);
  }

  Step failing = Step::None;
  Step alsoFailing = Step::None;
  // Returned in place of the real result whenever a chosen step is hit.
  int error = EIO;

 private:
  bool Fails(Step step) const { return step == failing || step == alsoFailing; }
  FileOps& real_ = PosixFileOps();
};

}  // namespace paxte::test_support
