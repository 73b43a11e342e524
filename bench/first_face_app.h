#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

namespace paxte {

// Wraps the real application for the start-up benchmark: Run shows the main
// window and returns as soon as the window is mapped and its first face is on
// screen, so the program's start path runs to its end and the program exits.
// Error boxes go to stderr, since nobody is there to close them.
class FirstFaceApplication final : public Application {
 public:
  explicit FirstFaceApplication(Application& inner) : inner_(inner) {}

  void SetTitle(const std::string& title) override { inner_.SetTitle(title); }
  std::unique_ptr<Window> NewWindow(const WindowSpec& spec, WindowEvents& events) override {
    return inner_.NewWindow(spec, events);
  }
  void Run(Window& main) override;
  void ShowErrorBox(const std::string& message) override;
  bool IsOnSomeDisplay(Rect screenRect) const override {
    return inner_.IsOnSomeDisplay(screenRect);
  }
  int ScaleAt(WindowPos pos) const override { return inner_.ScaleAt(pos); }

  // True when the start path reported an error or the face never came up.
  bool Failed() const { return failed_; }

 private:
  Application& inner_;
  bool failed_ = false;
};

}  // namespace paxte
