// The main of the benchmarks that need the window system: headless unless a
// platform is named, started before any benchmark runs.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/window_system.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!startWindowSystem(argc, argv))
    return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
