#pragma once

#include <functional>
#include <string>

#include "core/viewer_starter.h"

struct HWND__;

namespace paxte {

// The viewer started on Windows through ShellExecuteW. `owner` gives the
// window that owns the started viewer (the main window, or null before it
// exists). Every name reaches the system wide, so folders the code page
// cannot name work, and in a form that opens beyond MAX_PATH where the call
// takes one.
class Win32ViewerStarter final : public ViewerStarter {
 public:
  using OwnerFn = std::function<HWND__*()>;
  explicit Win32ViewerStarter(OwnerFn owner);

  bool FileExists(const StepFileName& name) override;
  void Open(const OwnPath& file, const StepFileName& stepFile) override;
  std::string CurrentFolder() override;

  // Open with the parameters already as the shell takes them, wide.
  void Start(const OwnPath& file, const std::wstring& parameters);

 private:
  OwnerFn owner_;
};

// The step file as the wide calls take it: the list's ANSI text read in the
// system code page, or the UTF-8 of a name that page cannot spell.
std::wstring WideStepFile(const StepFileName& stepFile);

// The step file as ShellExecute's parameters: in double quotes when it holds
// a blank or a tab, so it reaches the viewer as one argument.
std::string ViewerParameter(const std::string& stepFile);

// Words for a ShellExecute result of 32 or less, the code it returns on failure.
std::string ShellExecuteErrorText(long long code);

}  // namespace paxte
