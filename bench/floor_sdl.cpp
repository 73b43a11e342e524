// The floor of the toolkit: the least an SDL2 program does to put a 360 x 106
// borderless picture on screen, set up as the launcher's backend sets SDL up.
// Set beside the Xlib floor it tells what SDL costs and what is ours.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 106;
constexpr Uint32 kGiveUpMs = 10000;

bool WaitForExpose(Uint32 windowId) {
  const Uint32 start = SDL_GetTicks();
  bool mapped = false;
  bool exposed = false;
  while (!(mapped && exposed)) {
    const Uint32 waited = SDL_GetTicks() - start;
    SDL_Event event;
    if (waited >= kGiveUpMs || SDL_WaitEventTimeout(&event, int(kGiveUpMs - waited)) == 0) {
      return false;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != windowId) continue;
    if (event.window.event == SDL_WINDOWEVENT_SHOWN) mapped = true;
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed = true;
  }
  return true;
}

}  // namespace

int main() {
  // As the backend does: an empty Compose table while SDL opens its input
  // method (it is never used here, and parsing the locale's takes 10 ms).
  const bool composeSet = std::getenv("XCOMPOSEFILE") == nullptr;
  if (composeSet) ::setenv("XCOMPOSEFILE", "/dev/null", 0);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor_sdl: %s\n", SDL_GetError());
    return 1;
  }
  if (composeSet) ::unsetenv("XCOMPOSEFILE");
  SDL_StopTextInput();
  std::vector<Uint32> picture(std::size_t{kWidth} * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) picture[std::size_t(y) * kWidth + x] = (y / 20) % 2 ? 0x203040u : 0xd0c0a0u;
  }
  SDL_Window* window = SDL_CreateWindow("floor", 10, 10, kWidth, kHeight,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "floor_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_RGB888, picture.data(), kWidth * 4,
                    surface->format->format, surface->pixels, surface->pitch);
  SDL_ShowWindow(window);
  SDL_UpdateWindowSurface(window);
  const bool shown = WaitForExpose(SDL_GetWindowID(window));
  if (shown) SDL_UpdateWindowSurface(window);
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (!shown) std::fprintf(stderr, "floor_sdl: the window was not mapped and exposed\n");
  return shown ? 0 : 1;
}
