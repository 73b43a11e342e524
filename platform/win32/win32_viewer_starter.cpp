#include "platform/win32/win32_viewer_starter.h"

#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/errors.h"
#include "platform/win32/long_path.h"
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

// The viewer's name ends with the blank the start needs; the messages show
// the path without it.
std::string Shown(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

[[noreturn]] void CannotStart(const std::string& viewer, const std::string& reason,
                              long long code) {
  std::string message = "The step viewer " + viewer + " could not be started: " + reason + ".";
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
    message += " Put zoba.exe in the launcher's folder.";
  }
  throw PaxteError(message);
}

[[noreturn]] void TooLongToStart(const std::string& viewer) {
  throw PaxteError("The step viewer " + viewer + " could not be started: its path is longer " +
                   "than the " + std::to_string(MAX_PATH - 1) +
                   " characters that Windows starts a program from, and its folder has no "
                   "short name that fits. Move the launcher's folder to a shorter path.");
}

struct Failure {
  long long code;
  std::string words;
};

// Neither the shell nor CreateProcess starts a program from a path of
// MAX_PATH characters or more (wine's shell even overruns its buffers on one).
// Where the volume keeps short (8.3) names, the short path of a long one
// usually fits; empty when none does.
std::wstring StartableName(const std::wstring& viewer) {
  if (!ReachesMaxPath(viewer)) return viewer;
  const std::wstring shortForm = ShortPathForm(viewer);
  return ReachesMaxPath(shortForm) ? std::wstring() : shortForm;
}

// The shell expands %NAME% in the file it is given (wine's always, Windows'
// when asked), and would then start another file or none. A viewer whose path
// holds a "%" is started as the shell would start it, but directly.
std::optional<Failure> StartDirectly(const std::wstring& file, const std::wstring& parameters) {
  std::wstring program = file;
  while (!program.empty() && program.back() == L' ') program.pop_back();
  std::wstring commandLine = L"\"" + program + L"\" " + parameters;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    const DWORD error = GetLastError();
    return Failure{error, SystemErrorText(error)};
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return std::nullopt;
}

std::optional<Failure> StartThroughShell(HWND owner, const std::wstring& file,
                                         const std::wstring& parameters) {
  const HINSTANCE result =
      ShellExecuteW(owner, L"OPEN", file.c_str(), parameters.c_str(), nullptr, SW_SHOW);
  const auto code = static_cast<long long>(reinterpret_cast<std::intptr_t>(result));
  if (code > 32) return std::nullopt;
  return Failure{code, ShellExecuteErrorText(code)};
}

}  // namespace

std::wstring WideStepFile(const StepFileName& stepFile) {
  return stepFile.encoding == TextEncoding::Utf8 ? WideFromUtf8(stepFile.text)
                                                 : WideFromAnsi(stepFile.text);
}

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

bool Win32ViewerStarter::FileExists(const StepFileName& name) { return IsFile(WideStepFile(name)); }

void Win32ViewerStarter::Open(const OwnPath& file, const StepFileName& stepFile) {
  StepFileName parameter = stepFile;
  parameter.text = ViewerParameter(stepFile.text);
  Start(file, WideStepFile(parameter));
}

void Win32ViewerStarter::Start(const OwnPath& file, const std::wstring& parameters) {
  const std::string shown = Shown(file.text);
  const std::wstring& viewer = file.native;
  // Given a folder, the shell would open a file manager on it.
  if (!IsFile(viewer)) {
    CannotStart(shown, ShellExecuteErrorText(ERROR_FILE_NOT_FOUND), ERROR_FILE_NOT_FOUND);
  }
  const std::wstring name = StartableName(viewer);
  if (name.empty()) TooLongToStart(shown);
  const std::optional<Failure> failure = name.find(L'%') != std::wstring::npos
                                             ? StartDirectly(name, parameters)
                                             : StartThroughShell(owner_(), name, parameters);
  if (failure) CannotStart(shown, failure->words, failure->code);
}

std::string Win32ViewerStarter::CurrentFolder() {
  std::wstring folder = GrownText([](wchar_t* buffer, DWORD size) {
    return GetCurrentDirectoryW(size, buffer);
  });
  if (folder.empty()) return {};
  // A drive's root already ends with its separator ("C:\").
  if (folder.back() != L'\\') folder += L'\\';
  return AnsiText(folder);
}

}  // namespace paxte
