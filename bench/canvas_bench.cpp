// The canvas's interactive figures on a generated drawing: a click's hit test
// (objectAt) on 10,000 objects, and the release of a move of 1,000 selected
// objects with its undo snapshot and the repaint it causes.
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_drawing.h"
#include "bench_editor.h"
#include "canvas/canvas_state.h"
#include "canvas/canvas_window.h"
#include "canvas/hit_test.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "shell/editor_state.h"

namespace {

// Clicks spread over the drawing, hitting objects and empty space alike.
std::vector<POINT> clickPoints() {
  std::vector<POINT> points;
  std::srand(7);
  for (int i = 0; i < 256; ++i)
    points.push_back({std::rand() % BENCH_DRAWING_WIDTH, std::rand() % BENCH_DRAWING_HEIGHT});
  return points;
}

void BM_ClickHitTest(benchmark::State& state) {
  BenchEditor bench(10000, BenchSelection::NONE, BenchCanvas::NONE);
  if (!bench.ready()) {
    state.SkipWithError("no drawing");
    return;
  }
  std::vector<POINT> points = clickPoints();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const POINT& p = points[i++ % points.size()];
    DrawObject* obj = objectAt(editorState.document, p.x, p.y, editorState.view.zoomFactor);
    hits += obj != nullptr;
    benchmark::DoNotOptimize(obj);
  }
  state.counters["hit%"] = 100.0 * double(hits) / double(state.iterations());
}
BENCHMARK(BM_ClickHitTest)->Unit(benchmark::kMicrosecond);

// The release of a move by 8 units to and fro, the undo snapshot taken and the
// canvas repainted (UpdateWindow) within the timing.
void moveRelease(benchmark::State& state, int drawingCount) {
  BenchEditor bench(drawingCount, BenchSelection::NONE);
  if (!bench.ready()) {
    state.SkipWithError("cannot set up the canvas");
    return;
  }
  HWND canvas = bench.canvas();
  selectFirstObjects(1000);
  UpdateWindow(canvas);
  int step = 8;
  const int px = 400, py = 300;
  for (auto _ : state) {
    const Bounds16& b = editorState.document.selectionHead->bounds;
    CanvasState& gesture = canvasOf(canvas).gesture;
    gesture.anchorX = int16_t(px - (b.left + step));
    gesture.anchorY = int16_t(py - (b.top + step));
    editorState.mouseState = MOVING;
    SendMessage(canvas, WM_LBUTTONUP, 0, MAKELPARAM(px, py));
    UpdateWindow(canvas);
    step = -step;
  }
}

void BM_MoveRelease1000Of1000(benchmark::State& state) { moveRelease(state, 1000); }
void BM_MoveRelease1000Of10000(benchmark::State& state) { moveRelease(state, 10000); }
BENCHMARK(BM_MoveRelease1000Of1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveRelease1000Of10000)->Unit(benchmark::kMillisecond);

} // namespace
