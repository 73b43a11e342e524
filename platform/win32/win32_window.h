#pragma once

#include <windows.h>

#include <string>

#include "platform/window.h"

namespace paxte {

class Win32Application;

// A borderless popup window of a fixed client size. An owned window stays off
// the taskbar, is shown modally and only hides when closed; closing the
// window without an owner ends the program.
class Win32Window final : public Window {
 public:
  Win32Window(Win32Application& app, const WindowSpec& spec, const std::string& caption,
              WindowEvents& events);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  void Present(const Bitmap& face) override;
  void Show() override;
  void ShowModal() override;
  void Close() override;
  void Minimize() override;
  void BeginMove() override;
  WindowPos Position() const override;
  void SetPosition(WindowPos pos) override;

  HWND handle() const { return hwnd_; }

 private:
  static LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp);
  void Paint();
  void Draw(HDC dc) const;
  bool AskToClose();
  void CloseMain();
  void Hide();
  template <class Handler>
  void Guarded(Handler&& handler);

  Win32Application& app_;
  WindowEvents& events_;
  HWND owner_ = nullptr;
  HWND hwnd_ = nullptr;
  Bitmap face_;
  HDC paintDc_ = nullptr;  // set while WM_PAINT runs, so Present draws inside BeginPaint
  bool modal_ = false;
  bool sessionAsked_ = false;  // the session's end has already run the close request
};

}  // namespace paxte
