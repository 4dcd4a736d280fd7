// The help window: from asking for the help index (F1, Help > Help Index) to the
// first paint of its page, with the window made anew each time (the first F1 of a
// run) and with it already open on another page (every later one).
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/help.h"
#include "platform/ui_test_driver.h"
#include "platform/window_system.h"
#include "shell/help_commands.h"

namespace {

using Clock = std::chrono::steady_clock;

bool startOnce() {
  static char name[] = "help_bench";
  static char* argv[] = {name, nullptr};
  static bool started = startWindowSystem(1, argv);
  if (started && helpPath().empty())
    setUpHelp();
  return started;
}

// Shows `page` and pumps until the page view has painted; false when it never does.
bool showUntilPainted(const std::string& page) {
  const int before = ui::helpWindowPaints();
  if (!WinHelp(nullptr, page.c_str(), HELP_INDEX, 0))
    return false;
  const Clock::time_point limit = Clock::now() + std::chrono::seconds(5);
  while (ui::helpWindowPaints() == before && Clock::now() < limit)
    ui::pumpUntilIdle();
  return ui::helpWindowPaints() != before;
}

void BM_HelpIndexToFirstPaint(benchmark::State& state) {
  const bool fresh = state.range(0) != 0;
  if (!startOnce()) {
    state.SkipWithError("no window system");
    return;
  }
  const std::string index = helpPath();
  const std::string other = index.substr(0, index.rfind('/') + 1) + HELP_ON_HELP_PAGE;
  for (auto _ : state) {
    state.PauseTiming();
    if (fresh)
      WinHelp(nullptr, nullptr, HELP_QUIT, 0);
    else if (!showUntilPainted(other)) {
      state.SkipWithError("the help window did not show");
      break;
    }
    state.ResumeTiming();
    Clock::time_point begin = Clock::now();
    if (!showUntilPainted(index)) {
      state.SkipWithError("the help index did not show");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
  }
  WinHelp(nullptr, nullptr, HELP_QUIT, 0);
}

BENCHMARK(BM_HelpIndexToFirstPaint)
    ->ArgName("newWindow")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

BENCHMARK_MAIN();
