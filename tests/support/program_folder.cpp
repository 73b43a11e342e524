/*
 * Makes a program folder under the system's temporary folder and fills it with a numbered step
 * list for each edition row. It is removed with everything in it when destroyed. WriteFile writes
 * in binary mode, so CR LF endings and every byte stay as given.
 */
#include "tests/support/program_folder.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "core/step_tables.h"

namespace paxte::test_support {

ProgramFolder::ProgramFolder() {
  std::random_device random;
  // Two random numbers in the name keep apart the folders of tests run at once.
  dir_ = std::filesystem::temp_directory_path() /
         ("paxte-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(dir_);
  for (const EditionRow& row : kEditionRows) WriteNumberedList(row.edition, FullListLength(row.edition));
}

ProgramFolder::~ProgramFolder() {
  // The error_code overload keeps remove_all from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void ProgramFolder::WriteNumberedList(Edition edition, int count) {
  std::string bytes = ";numbered test list\r\n";
  for (int n = 1; n <= count; ++n) {
    bytes += "00=E" + std::to_string(StoredValue(edition)) + "-" + std::to_string(n) + "\r\n";
  }
  WriteFile(RowOf(edition).listFile, bytes);
}

void ProgramFolder::WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = (dir_ / name).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void ProgramFolder::Remove(const std::string& name) { std::filesystem::remove(dir_ / name); }

}  // namespace paxte::test_support
