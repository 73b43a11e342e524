#include "platform/win32/win32_viewer_starter.h"

#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <utility>

#include "core/errors.h"
#include "platform/win32/win32_text.h"

namespace paxte {
namespace {

struct ShellError {
  long long code;
  const char* words;
};

// ShellExecute's own codes below 32, partly shared with the system's.
constexpr std::array<ShellError, 12> kShellErrors = {{
    {0, "the system is out of memory or resources"},
    {ERROR_FILE_NOT_FOUND, "file not found"},
    {ERROR_PATH_NOT_FOUND, "path not found"},
    {ERROR_BAD_FORMAT, "not a valid Windows program"},
    {SE_ERR_ACCESSDENIED, "access denied"},
    {SE_ERR_OOM, "not enough memory"},
    {SE_ERR_SHARE, "sharing violation"},
    {SE_ERR_ASSOCINCOMPLETE, "incomplete file association"},
    {SE_ERR_DDETIMEOUT, "the request timed out"},
    {SE_ERR_DDEFAIL, "the request failed"},
    {SE_ERR_NOASSOC, "no program is associated with this file"},
    {SE_ERR_DLLNOTFOUND, "a library it needs was not found"},
}};

}  // namespace

std::string ViewerParameter(const std::string& stepFile) {
  // ShellExecute splits its parameters at blanks; quoted, the name stays one
  // argument. Other names go as they are.
  if (stepFile.find_first_of(" \t") == std::string::npos) return stepFile;
  return '"' + stepFile + '"';
}

std::string ShellExecuteErrorText(long long code) {
  for (const ShellError& error : kShellErrors) {
    if (error.code == code) return error.words;
  }
  if (code == SE_ERR_DDEBUSY) return "the system is busy";
  return "error " + std::to_string(code);
}

Win32ViewerStarter::Win32ViewerStarter(OwnerFn owner) : owner_(std::move(owner)) {}

bool Win32ViewerStarter::FileExists(const StepFileName& name) {
  const DWORD attributes = name.encoding == TextEncoding::Utf8
                               ? GetFileAttributesW(WideFromUtf8(name.text).c_str())
                               : GetFileAttributesA(name.text.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void Win32ViewerStarter::Open(const std::string& file, const StepFileName& stepFile) {
  const std::string parameter = ViewerParameter(stepFile.text);
  const HINSTANCE result =
      stepFile.encoding == TextEncoding::Utf8
          ? ShellExecuteW(owner_(), L"OPEN", WideFromAnsi(file).c_str(),
                          WideFromUtf8(parameter).c_str(), nullptr, SW_SHOW)
          : ShellExecuteA(owner_(), "OPEN", file.c_str(), parameter.c_str(), nullptr, SW_SHOW);
  const auto code = static_cast<long long>(reinterpret_cast<std::intptr_t>(result));
  if (code > 32) return;
  std::string message =
      "The step viewer " + file + " could not be started: " + ShellExecuteErrorText(code) + ".";
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
    message += " Put zoba.exe in the launcher's folder.";
  }
  throw PaxteError(message);
}

std::string Win32ViewerStarter::CurrentFolder() {
  std::string folder(MAX_PATH, '\0');
  for (;;) {
    const DWORD size = GetCurrentDirectoryA(static_cast<DWORD>(folder.size()), folder.data());
    if (size == 0) return {};
    if (size < folder.size()) {
      folder.resize(size);
      break;
    }
    folder.resize(size);  // too small: `size` counts the terminating NUL
  }
  // A drive's root already ends with its separator ("C:\").
  if (folder.back() != '\\') folder += '\\';
  return folder;
}


}  // namespace paxte
