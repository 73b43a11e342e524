// Shows SDL's error box with the given title and UTF-8 text, the way the Linux
// launcher shows its messages, and returns once it is dismissed. The window
// tests compare the launcher's dialog with this one pixel by pixel: SDL draws
// the text itself, so X11 cannot tell what a box says.
//
//   message_box TITLE TEXT
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: message_box TITLE TEXT\n", stderr);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, argv[1], argv[2], nullptr) != 0) {
    std::fprintf(stderr, "message_box: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Quit();
  return 0;
}
