/* The floor for start-up on Windows: what any program must do to put a
 * 360 x 106 borderless picture on the screen with Win32. One popup window,
 * one SetDIBitsToDevice of a ready buffer on its first WM_PAINT, then exit.
 * Nothing is decoded or loaded. */
#include <stdlib.h>
#include <windows.h>

enum { kWidth = 360, kHeight = 106 };

static unsigned int* pixels;

static void Paint(HWND window) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  BITMAPINFO info = {0};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight; /* rows run top to bottom */
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, pixels, &info, DIB_RGB_COLORS);
  EndPaint(window, &ps);
}

static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT:
      Paint(window);
      PostQuitMessage(0);
      return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProcA(window, msg, wp, lp);
  }
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR line, int show) {
  (void)previous;
  (void)line;
  (void)show;
  /* A flat picture with a few bands, as the Xlib floor's. */
  pixels = malloc((size_t)kWidth * kHeight * 4);
  if (pixels == NULL) return 1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = (y / 20) % 2 ? 0x203040u : 0xd0c0a0u;
  }
  WNDCLASSEXA wc = {0};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(NULL, MAKEINTRESOURCEA(32512)); /* IDC_ARROW */
  wc.lpszClassName = "PaxteFloor";
  if (RegisterClassExA(&wc) == 0) return 1;
  const HWND window = CreateWindowExA(0, wc.lpszClassName, "floor", WS_POPUP, 10, 10, kWidth, kHeight,
                                      NULL, NULL, instance, NULL);
  if (window == NULL) return 1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG msg;
  while (GetMessageA(&msg, NULL, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DestroyWindow(window);
  free(pixels);
  return 0;
}
