#pragma once

#include <cstddef>
#include <string>

namespace paxte::bench {

// A program folder made for the benchmarks, removed at exit: "paxte_10.ini"
// holds about `bigBytes` of realistic entries, the other two lists a few
// hundred entries each, all marked not ready ("REC").
class TempListDir {
 public:
  explicit TempListDir(std::size_t bigBytes);
  ~TempListDir();
  TempListDir(const TempListDir&) = delete;
  TempListDir& operator=(const TempListDir&) = delete;

  // Ends with "/", as a program's folder does.
  const std::string& Dir() const { return dir_; }
  std::string File(const char* name) const { return dir_ + name; }

 private:
  std::string dir_;
};

// The folder shared by all benchmarks of one run, made on first use.
const TempListDir& SharedLists();

}  // namespace paxte::bench
