// Printing the generated 10,000-object drawing on a private CUPS scheduler (a raw
// queue whose backend keeps each job's PDF): from Print pressed in the PRINT dialog
// until the job has been handed to the scheduler. Goal: under 1 s. The spooled
// PDF's size is reported as a counter.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench_drawing.h"
#include "model/document.h"
#include "model/object_list.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/window_system.h"
#include "print/print_drawing.h"
#include "resources/pattern_bitmaps.h"
#include "shell/program_resources.h"
#include "support/cups_scheduler.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int OBJECTS = 10000;

// Sets the Qt platform to offscreen only when the environment names none. The window system starts
// once per process through the static, while resources and pattern bitmaps are set up on every
// call that finds it started.
bool startOnce() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static char name[] = "print_bench";
  static char* argv[] = {name, nullptr};
  static bool started = startWindowSystem(1, argv);
  if (started) {
    registerProgramResources();
    loadPatternBitmaps();
  }
  return started;
}

void BM_PrintDrawingToScheduler(benchmark::State& state) {
  CupsScheduler scheduler;
  if (!startOnce() || !scheduler.start()) {
    state.SkipWithError(("no window system or scheduler: " + scheduler.why()).c_str());
    return;
  }
  ::setenv("CUPS_SERVER", scheduler.server().c_str(), 1);
  ::unsetenv("PRINTER");
  ::unsetenv("LPDEST");
  Document doc;
  doc.drawingHead = makeBenchDrawing(OBJECTS);
  // The tail is found by walking the list from the head to its last object.
  doc.drawingTail = doc.drawingHead;
  while (doc.drawingTail->next)
    doc.drawingTail = doc.drawingTail->next;
  doc.settings.drawingWidth = BENCH_DRAWING_WIDTH;
  doc.settings.drawingHeight = BENCH_DRAWING_HEIGHT;

  size_t jobs = 0;
  double pdfBytes = 0;
  for (auto _ : state) {
    Clock::time_point pressed{};
    // The handler is registered before printDrawing opens the PRINT dialog; timing starts at the
    // press, so building the dialog is not counted.
    ui::expectDialog("PRINT", [&](HWND dialog) {
      pressed = Clock::now();
      ui::clickControl(GetDlgItem(dialog, IDOK));
      ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    });
    const int failed = printDrawing(nullptr, nullptr, doc);
    const Clock::time_point handedOver = Clock::now();
    if (failed || !ui::takeFailures().empty()) {
      state.SkipWithError("the job failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(handedOver - pressed).count());
    state.PauseTiming();
    // Waits, untimed, until the scheduler holds one kept PDF per job so far; the size is taken
    // from the newest only when the count matches.
    const auto files = scheduler.waitForJobs(++jobs);
    if (files.size() == jobs)
      pdfBytes = static_cast<double>(std::filesystem::file_size(files.back()));
    state.ResumeTiming();
  }
  freeObjects(doc.drawingHead, Links::NEXT);
  state.counters["objects"] = OBJECTS;
  state.counters["pdf_bytes"] = pdfBytes;
}
BENCHMARK(BM_PrintDrawingToScheduler)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
