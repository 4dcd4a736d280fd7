// The Fill and Line Style commands on a generated 10,000-object drawing, all of
// it selected: OK in the dialog until the canvas has repainted what changed
// (restyle, invalidate, UpdateWindow), and opening each dialog (Arrow Style
// too) until its first paint is done. The dialogs are answered by the test driver; the clock runs
// only over the part measured.
#include <chrono>
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>

#include "bench_editor.h"
#include "canvas/canvas_window.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/gdi.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/window_system.h"
#include "resources/fill_box_template.h"
#include "resources/line_box_template.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"
#include "shell/program_resources.h"
#include "shell/style_dialog_commands.h"

namespace {

using Clock = std::chrono::steady_clock;

// This thread's processor time in ms: on the shared machine wall time follows
// the load, this does not.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

constexpr int OBJECTS = 10000;

const char* captionOf(UINT command) {
  return command == CMD_FILL          ? "FILL PATTERN"
         : command == CMD_ARROW_STYLE ? "Arrowhead Style"
                                      : "LINE STYLE";
}

// In the open dialog: a choice and a colour that differ from the last run's, so
// that OK changes every object.
void prepareChange(HWND dialog, UINT command, int round) {
  if (command == CMD_FILL)
    SendMessage(dialog, WM_COMMAND, FILL_SOLID, 0);
  else
    SendMessage(dialog, WM_COMMAND, LINE_STYLE_FIRST, 0);
  HWND red = GetDlgItem(dialog, COLOR_RED_BAR);
  SendMessage(dialog, WM_VSCROLL, SB_THUMBPOSITION,
              MAKELPARAM(round % 2 ? 200 : 40, windowWord(red)));
}

// From OK to the repainted canvas.
void okWithAllSelected(benchmark::State& state, UINT command) {
  BenchEditor bench(OBJECTS, BenchSelection::ALL);
  registerProgramResources();
  HWND canvas = bench.canvas();
  if (!bench.ready()) {
    state.SkipWithError("cannot set up the canvas");
    return;
  }
  int round = 0;
  double closeMs = 0, paintMs = 0, cpuMs = 0;
  for (auto _ : state) {
    Clock::time_point start;
    double cpuStart = 0;
    ui::expectDialog(captionOf(command), [&](HWND dialog) {
      prepareChange(dialog, command, round);
      start = Clock::now();
      cpuStart = threadCpuMs();
      SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    styleDialogCommand(canvas, command);
    Clock::time_point closed = Clock::now();
    UpdateWindow(canvas);
    Clock::time_point painted = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    closeMs += std::chrono::duration<double, std::milli>(closed - start).count();
    paintMs += std::chrono::duration<double, std::milli>(painted - closed).count();
    cpuMs += threadCpuMs() - cpuStart;
    if (!editorState.document.isDirty)
      state.SkipWithError("OK changed nothing");
    editorState.document.isDirty = 0;
    ++round;
  }
  // Where the time goes: restyling and closing the dialog, then the repaint.
  state.counters["close_ms"] = closeMs / double(round);
  state.counters["paint_ms"] = paintMs / double(round);
  state.counters["cpu_ms"] = cpuMs / double(round);
  ui::takeFailures();
}

// From the command to the dialog's first paint done (the loop then waits for input).
void openDialog(benchmark::State& state, UINT command, bool selectAll) {
  BenchEditor bench(OBJECTS, selectAll ? BenchSelection::ALL : BenchSelection::NONE);
  registerProgramResources();
  HWND canvas = bench.canvas();
  if (!bench.ready()) {
    state.SkipWithError("cannot set up the canvas");
    return;
  }
  double cpuMs = 0;
  int rounds = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now(), painted;
    const double cpuStart = threadCpuMs();
    ui::expectDialog(captionOf(command), [&](HWND dialog) {
      painted = Clock::now();
      cpuMs += threadCpuMs() - cpuStart;
      SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    styleDialogCommand(canvas, command);
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    ++rounds;
  }
  state.counters["cpu_ms"] = cpuMs / double(rounds);
  ui::takeFailures();
}

void BM_FillOkAll10000(benchmark::State& state) { okWithAllSelected(state, CMD_FILL); }
void BM_LineStyleOkAll10000(benchmark::State& state) { okWithAllSelected(state, CMD_LINE_STYLE); }
void BM_FillOpen(benchmark::State& state) { openDialog(state, CMD_FILL, false); }
void BM_LineStyleOpen(benchmark::State& state) { openDialog(state, CMD_LINE_STYLE, false); }
// With all selected the undo snapshot of 10,000 objects is taken first.
void BM_FillOpenAll10000(benchmark::State& state) { openDialog(state, CMD_FILL, true); }
void BM_LineStyleOpenAll10000(benchmark::State& state) { openDialog(state, CMD_LINE_STYLE, true); }
// The six arrowhead pictures loaded and copied into their controls.
void BM_ArrowStyleOpen(benchmark::State& state) { openDialog(state, CMD_ARROW_STYLE, false); }
void BM_ArrowStyleOpenAll10000(benchmark::State& state) {
  openDialog(state, CMD_ARROW_STYLE, true);
}

BENCHMARK(BM_FillOkAll10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineStyleOkAll10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineStyleOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillOpenAll10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineStyleOpenAll10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowStyleOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowStyleOpenAll10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!startWindowSystem(argc, argv))
    return 1;
  ui::reset();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
