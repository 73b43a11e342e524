#pragma once

#include <filesystem>
#include <string>

#include "core/editions.h"

namespace paxte::test_support {

// A throwaway program folder holding every edition's step list, each as long
// as its edition's choices need, removed afterwards.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // Writes a list whose entry n reads "E<stored edition>-<n>", with `count`
  // entries.
  void WriteNumberedList(Edition edition, int count);
  void WriteFile(const std::string& name, const std::string& bytes);
  void Remove(const std::string& name);

  const std::filesystem::path& dir() const { return dir_; }
  // A path of the program inside the folder, as the entry would get it.
  std::string programPath() const { return (dir_ / "paxte").string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace paxte::test_support
