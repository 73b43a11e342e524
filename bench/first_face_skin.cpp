// The memory the decoded skin holds once the first face is composed: the
// same settings, step lists and composition as the program's first face,
// without a window. Run it where paxte_startup runs.
#include <cstdio>
#include <exception>

#include "core/launcher_state.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/program_path.h"
#include "ui/main_face.h"

int main() {
  try {
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    paxte::LauncherState state(*store);
    paxte::WindowPos pos;
    state.Start(paxte::OwnProgramPath(), pos);
    state.ResolveStepFile();
    const paxte::MainPictures pictures = paxte::MainPictures::FromAssets();
    paxte::Bitmap face(paxte::kMainWidth, paxte::kMainHeight);
    paxte::ComposeMainFace(state, pictures, face);
    std::printf("%zu\n", pictures.DecodedBytes());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte_first_face_skin: %s\n", e.what());
    return 1;
  }
}
