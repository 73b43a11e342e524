// Redraw without the window: the main face composed from the real pictures,
// then presented to a bitmap (one copy), against one copy of the same bytes.
// The present on a dense screen: the face enlarged 2 and 3 times into a
// screen buffer, against one copy of the enlarged buffer's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/temp_lists.h"
#include "core/launcher_state.h"
#include "platform/fake/fake_platform.h"
#include "pixels/scaled_present.h"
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
  if (state.CurrentChartStatus() != ChartStatus::NotReady) {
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

// One copy of `pixels` 32-bit pixels: the floor of a present of that size.
void CopyFloor(benchmark::State& run, std::size_t pixels) {
  const std::size_t bytes = pixels * 4;
  std::vector<unsigned char> from(bytes, 0x5a);
  std::vector<unsigned char> to(bytes);
  for (auto _ : run) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void RedrawFloor(benchmark::State& run) { CopyFloor(run, std::size_t{kMainWidth} * kMainHeight); }
BENCHMARK(RedrawFloor);

void PresentScaledFace(benchmark::State& run, int scale) {
  const MainPictures pictures = MainPictures::FromAssets();
  const Bitmap& face = pictures.main;
  std::vector<std::uint32_t> screen(std::size_t{kMainWidth} * scale * kMainHeight * scale);
  for (auto _ : run) {
    PresentScaled(face, scale, screen.data(), std::size_t{kMainWidth} * scale);
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
}

void Present2x(benchmark::State& run) { PresentScaledFace(run, 2); }
BENCHMARK(Present2x);
void Present2xFloor(benchmark::State& run) {
  CopyFloor(run, std::size_t{kMainWidth} * 2 * kMainHeight * 2);
}
BENCHMARK(Present2xFloor);

void Present3x(benchmark::State& run) { PresentScaledFace(run, 3); }
BENCHMARK(Present3x);
void Present3xFloor(benchmark::State& run) {
  CopyFloor(run, std::size_t{kMainWidth} * 3 * kMainHeight * 3);
}
BENCHMARK(Present3xFloor);

}  // namespace
}  // namespace paxte::bench
