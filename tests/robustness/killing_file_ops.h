#pragma once

#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/posix/posix_file_ops.h"

namespace paxte::test_support {

// The steps of replacing the settings file, in the order a save takes them.
enum class SaveStep { Create, Write, Sync, Close, Rename, SyncFolder };
enum class When { Before, Midway, After };  // Midway: half of the bytes written

// The real calls, except that the process ends on the spot at one point of one
// step, as if it had been killed there: no destructors, no clean-up.
class KillingFileOps final : public FileOps {
 public:
  static constexpr int kKilledStatus = 77;

  KillingFileOps(SaveStep step, When when) : step_(step), when_(when) {}

  int MakeFolder(const std::string& path) override { return real_.MakeFolder(path); }
  int ReadFile(const std::string& path, std::string& bytes) override {
    return real_.ReadFile(path, bytes);
  }
  int Create(const std::string& path, const std::string& modeOf, int& fd) override {
    return At(SaveStep::Create, [&] { return real_.Create(path, modeOf, fd); });
  }
  int Write(int fd, std::string_view bytes) override {
    if (step_ == SaveStep::Write && when_ == When::Midway) {
      real_.Write(fd, bytes.substr(0, bytes.size() / 2));
      ::_exit(kKilledStatus);
    }
    return At(SaveStep::Write, [&] { return real_.Write(fd, bytes); });
  }
  int Sync(int fd) override {
    return At(SaveStep::Sync, [&] { return real_.Sync(fd); });
  }
  int Close(int fd) override {
    return At(SaveStep::Close, [&] { return real_.Close(fd); });
  }
  int Rename(const std::string& from, const std::string& to) override {
    return At(SaveStep::Rename, [&] { return real_.Rename(from, to); });
  }
  int Unlink(const std::string& path) override { return real_.Unlink(path); }
  int SyncFolder(const std::string& path) override {
    return At(SaveStep::SyncFolder, [&] { return real_.SyncFolder(path); });
  }

 private:
  template <typename Call>
  int At(SaveStep step, Call call) {
    if (step == step_ && when_ == When::Before) ::_exit(kKilledStatus);
    const int result = call();
    if (step == step_ && when_ == When::After) ::_exit(kKilledStatus);
    return result;
  }

  SaveStep step_;
  When when_;
  FileOps& real_ = PosixFileOps();
};

}  // namespace paxte::test_support
