// The Arrange menu's commands and Duplicate Object on the generated
// 10,000-object drawing with every object selected, each with the repaint it
// causes on an 800 x 600 canvas (the marks drawn straight onto it, then
// UpdateWindow), as the frame runs them.

#include <benchmark/benchmark.h>

#include "bench_editor.h"
#include "canvas/canvas_window.h"
#include "model/arrange_commands.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "resources/main_menu.h"
#include "shell/arrange_commands.h"
#include "shell/editor_state.h"

namespace {

constexpr int OBJECTS = 10000;

// The generated drawing, all selected, shown on a fresh canvas.
class ArrangeBench {
public:
  bool ready() const { return editor_.ready(); }

  // One command as the frame runs it, and the repaint it asked for.
  void run(UINT command) {
    arrangeCommand(nullptr, command);
    UpdateWindow(editor_.canvas());
  }

private:
  BenchEditor editor_{OBJECTS, BenchSelection::ALL};
};

// `command` timed; `undo`, untimed, puts the drawing and selection back.
template <typename Undo> void timeCommand(benchmark::State& state, UINT command, Undo undo) {
  ArrangeBench bench;
  if (!bench.ready()) {
    state.SkipWithError("cannot set up the drawing and canvas");
    return;
  }
  for (auto _ : state) {
    bench.run(command);
    state.PauseTiming();
    undo(bench);
    state.ResumeTiming();
  }
}

void nothingToUndo(ArrangeBench&) {}

void BM_Group(benchmark::State& state) {
  timeCommand(state, CMD_GROUP, [](ArrangeBench& b) { b.run(CMD_UNGROUP); });
}

void BM_UnGroup(benchmark::State& state) {
  ArrangeBench bench;
  if (!bench.ready()) {
    state.SkipWithError("cannot set up the drawing and canvas");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    bench.run(CMD_GROUP);
    state.ResumeTiming();
    bench.run(CMD_UNGROUP);
  }
}

void BM_Duplicate(benchmark::State& state) {
  timeCommand(state, CMD_DUPLICATE, [](ArrangeBench&) {
    deleteSelection(editorState.document);
    selectFirstObjects();
    editorState.duplicateMode = 0;
    UpdateWindow(editorState.canvasWindow);
  });
}

// Turns, flips and moves to the front leave a drawing of the same size and
// order, so repetitions are alike without undoing them.
void BM_Rotate(benchmark::State& state) { timeCommand(state, CMD_ROTATE, nothingToUndo); }
void BM_FlipHoriz(benchmark::State& state) { timeCommand(state, CMD_FLIP_HORIZ, nothingToUndo); }
// Each object looks for the nearest later one that it touches: a scan of the
// rest of the drawing for an object that touches none.
void BM_MoveForward(benchmark::State& state) {
  timeCommand(state, CMD_MOVE_FORWARD, nothingToUndo);
}
void BM_MoveToFront(benchmark::State& state) {
  timeCommand(state, CMD_MOVE_TO_FRONT, nothingToUndo);
}

BENCHMARK(BM_Group)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Duplicate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipHoriz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveToFront)->Unit(benchmark::kMillisecond);

} // namespace
