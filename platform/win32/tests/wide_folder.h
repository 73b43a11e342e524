#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/own_path.h"
#include "platform/win32/long_path.h"
#include "platform/win32/win32_text.h"

namespace paxte::testing {

// A throwaway folder below the temporary folder, reached by a path of wide
// names (each `levels` element one folder), made and removed through the long
// form of its names, so that it may reach past MAX_PATH.
class WideFolder {
 public:
  explicit WideFolder(const std::vector<std::wstring>& levels) {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    path_ = temp + (L"paxte-wide-" + std::to_wstring(GetCurrentProcessId()) + L"\\");
    MakeFolder();
    for (const std::wstring& level : levels) {
      path_ += level + L"\\";
      MakeFolder();
    }
  }
  ~WideFolder() {
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
      const std::wstring name = LongPathForm(made->name);
      made->folder ? RemoveDirectoryW(name.c_str()) : DeleteFileW(name.c_str());
    }
  }
  WideFolder(const WideFolder&) = delete;
  WideFolder& operator=(const WideFolder&) = delete;

  // The folder's path, ending with its separator.
  const std::wstring& path() const { return path_; }
  OwnPath Own() const { return {path_, AnsiText(path_)}; }

  void Write(const std::wstring& name, const std::string& bytes) {
    const HANDLE file = CreateFileW(LongPathForm(path_ + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write a test file");
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    made_.push_back({path_ + name, false});
  }
  void MakeFolder(const std::wstring& name) {
    if (!CreateDirectoryW(LongPathForm(path_ + name).c_str(), nullptr)) {
      throw std::runtime_error("cannot make a test folder");
    }
    made_.push_back({path_ + name, true});
  }

 private:
  struct Made {
    std::wstring name;
    bool folder;
  };
  void MakeFolder() {
    // The temporary folder's own child may be left from a failed run.
    if (!CreateDirectoryW(LongPathForm(path_).c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      throw std::runtime_error("cannot make a test folder");
    }
    made_.push_back({path_, true});
  }

  std::wstring path_;
  std::vector<Made> made_;
};

// `count` folder names of `length` letters each, for paths beyond MAX_PATH.
inline std::vector<std::wstring> LongLevels(int count, std::size_t length = 50) {
  return std::vector<std::wstring>(static_cast<std::size_t>(count), std::wstring(length, L'd'));
}

}  // namespace paxte::testing
