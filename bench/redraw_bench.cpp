// Redraw without the window: the main face composed from the real pictures,
// then presented to a bitmap (one copy), against one copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/temp_lists.h"
#include "core/launcher_state.h"
#include "platform/fake/fake_platform.h"
#include "ui/main_face.h"

namespace paxte::bench {
namespace {

// A song of the right column, couple Maniac in edition 3, whose charts are
// all not ready: every step of the composition runs.
Settings HeaviestFace() {
  Settings s;
  s.song = 20;
  s.mode = 3;
  s.rank = 4;
  s.edition = 3;
  s.lastVer = 1;
  return s;
}

void Redraw(benchmark::State& run) {
  MemorySettingsStore store;
  store.stored = HeaviestFace();
  LauncherState state(store);
  WindowPos pos;
  state.Start(SharedLists().Dir() + "paxte", pos);
  state.ResolveStepFile();
  if (state.ChartStatus() != ChartStatus::NotReady) {
    run.SkipWithError("the benchmark face lacks its launch overlay");
    return;
  }
  const MainPictures pictures = MainPictures::FromAssets();
  Bitmap buffer(kMainWidth, kMainHeight);
  Bitmap screen(kMainWidth, kMainHeight);
  for (auto _ : run) {
    ComposeMainFace(state, pictures, buffer);
    DrawPicture(screen, 0, 0, buffer);
    benchmark::DoNotOptimize(screen.Row(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Redraw);

void RedrawFloor(benchmark::State& run) {
  const std::size_t bytes = std::size_t{kMainWidth} * kMainHeight * 4;
  std::vector<unsigned char> from(bytes, 0x5a);
  std::vector<unsigned char> to(bytes);
  for (auto _ : run) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(RedrawFloor);

}  // namespace
}  // namespace paxte::bench
