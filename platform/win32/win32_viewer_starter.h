#pragma once

#include <functional>
#include <string>

#include "core/viewer_starter.h"

struct HWND__;

namespace paxte {

// The viewer started on Windows through ShellExecute: a step file in the
// system code page through the ANSI calls, one it cannot spell through the
// wide ones. `owner` gives the window
// that owns the started viewer (the main window, or null before it exists).
class Win32ViewerStarter final : public ViewerStarter {
 public:
  using OwnerFn = std::function<HWND__*()>;
  explicit Win32ViewerStarter(OwnerFn owner);

  bool FileExists(const StepFileName& name) override;
  void Open(const std::string& file, const StepFileName& stepFile) override;
  std::string CurrentFolder() override;

 private:
  OwnerFn owner_;
};

// The step file as ShellExecute's parameters: in double quotes when it holds
// a blank or a tab, so it reaches the viewer as one argument.
std::string ViewerParameter(const std::string& stepFile);

// Words for a ShellExecute result of 32 or less, the code it returns on failure.
std::string ShellExecuteErrorText(long long code);

}  // namespace paxte
