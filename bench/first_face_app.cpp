#include "bench/first_face_app.h"

#include <cstdio>

#include "core/errors.h"
#include "platform/sdl/sdl_application.h"

namespace paxte {
namespace {

// Only a guard against a window manager that never maps the window: the run
// fails instead of hanging the benchmark.
constexpr Uint32 kGiveUpMs = 10000;

}  // namespace

// The window is shown as the real loop shows it; then its own events are
// handled as the real loop handles them until the first expose has been
// painted. SDL's X11 present ends with XSync, so the face is then on screen.
void FirstFaceApplication::Run(Window& main) {
  auto* window = dynamic_cast<SdlWindow*>(&main);
  if (window == nullptr) throw PaxteError("The start-up benchmark needs an SDL window.");
  window->Show();
  const Uint32 start = SDL_GetTicks();
  bool mapped = false;
  bool painted = false;
  while (!(mapped && painted)) {
    const Uint32 waited = SDL_GetTicks() - start;
    SDL_Event event;
    if (waited >= kGiveUpMs || SDL_WaitEventTimeout(&event, int(kGiveUpMs - waited)) == 0) {
      failed_ = true;
      std::fprintf(stderr, "paxte_startup: the main window was not mapped and exposed\n");
      return;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != window->Id()) continue;
    window->OnWindowEvent(event.window);
    if (event.window.event == SDL_WINDOWEVENT_SHOWN) mapped = true;
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) painted = true;
  }
}

void FirstFaceApplication::ShowErrorBox(const std::string& message) {
  failed_ = true;
  std::fprintf(stderr, "paxte_startup: %s\n", message.c_str());
}

}  // namespace paxte
