// The menus on a generated 10,000-object drawing with everything selected: a
// font size chosen from the Size menu (undo snapshot, refitting every text,
// repaint of an 800 x 600 canvas), and the state of every popup as it opens.
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench_editor.h"
#include "canvas/canvas_window.h"
#include "model/object_list.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/user.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"
#include "shell/menu_state.h"
#include "shell/style_commands.h"

namespace {

constexpr int OBJECT_COUNT = 10000;

// Size 13 and 16 in turn, each a change of every text, with the repaint it
// causes (UpdateWindow) within the timing.
void BM_FontSizeAllSelected(benchmark::State& state) {
  BenchEditor bench(OBJECT_COUNT, BenchSelection::ALL);
  if (!bench.ready()) {
    state.SkipWithError("cannot set up the canvas");
    return;
  }
  HWND canvas = bench.canvas();
  int size = 16;
  double commandSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    styleCommand(nullptr, CMD_SIZE_BASE + size);
    commandSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    UpdateWindow(canvas);
    size = size == 16 ? 13 : 16;
  }
  // The command alone (snapshot, restyle, invalidation), without the repaint.
  state.counters["command_ms"] = 1000 * commandSeconds / double(state.iterations());
}
BENCHMARK(BM_FontSizeAllSelected)->Unit(benchmark::kMillisecond);

// WM_INITMENUPOPUP's work for each of the nine popups in turn.
void BM_MenuStateAllPopups(benchmark::State& state) {
  BenchEditor bench(OBJECT_COUNT, BenchSelection::ALL, BenchCanvas::NONE);
  HMENU bar = createMainMenu();
  if (!bench.ready() || !bar) {
    state.SkipWithError("cannot set up the drawing");
    return;
  }
  const int popups = GetMenuItemCount(bar);
  for (auto _ : state)
    for (int position = 0; position < popups; ++position)
      initMenuPopup(GetSubMenu(bar, position), position);
  DestroyMenu(bar);
}
BENCHMARK(BM_MenuStateAllPopups)->Unit(benchmark::kMicrosecond);

} // namespace
