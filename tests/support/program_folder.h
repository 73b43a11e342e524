#pragma once

#include <filesystem>
#include <string>

namespace paxte::test_support {

// A throwaway program folder holding three step lists, removed afterwards.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // Writes a list whose entry n reads "E<edition>-<n>", with `count` entries.
  void WriteNumberedList(int edition, int count);
  void WriteFile(const std::string& name, const std::string& bytes);
  void Remove(const std::string& name);

  const std::filesystem::path& dir() const { return dir_; }
  // A path of the program inside the folder, as the entry would get it.
  std::string programPath() const { return (dir_ / "paxte").string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace paxte::test_support
