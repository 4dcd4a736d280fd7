// A full repaint of a generated 10,000-object drawing into an 800x600 canvas,
// at 100 % (a part of the drawing shows, the rest is culled) and at 25 % (the
// whole drawing shows).
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench_drawing.h"
#include "model/object_list.h"
#include "platform/gdi.h"
#include "render/paint_view.h"
#include "resources/pattern_bitmaps.h"

namespace {

constexpr int CANVAS_WIDTH = 800, CANVAS_HEIGHT = 600;

void paintGenerated(benchmark::State& state, int zoom, GridDots grid) {
  Document doc;
  doc.settings.drawingWidth = BENCH_DRAWING_WIDTH;
  doc.settings.drawingHeight = BENCH_DRAWING_HEIGHT;
  doc.drawingHead = makeBenchDrawing(10000);
  ViewState view;
  view.zoomFactor = int16_t(zoom);
  // The canvas as the main window limits it: at most the zoomed drawing.
  view.canvasWidth = int16_t(std::min(CANVAS_WIDTH, BENCH_DRAWING_WIDTH * zoom / 4));
  view.canvasHeight = int16_t(std::min(CANVAS_HEIGHT, BENCH_DRAWING_HEIGHT * zoom / 4));
  // At 100 % look at the middle of the drawing.
  view.scrollX = int16_t(zoom == 4 ? (BENCH_DRAWING_WIDTH - CANVAS_WIDTH) / 2 : 0);
  view.scrollY = int16_t(zoom == 4 ? (BENCH_DRAWING_HEIGHT - CANVAS_HEIGHT) / 2 : 0);
  if (!doc.drawingHead || !loadPatternBitmaps()) {
    state.SkipWithError("cannot set up the drawing");
    return;
  }
  HDC dc = createRasterDC(CANVAS_WIDTH, CANVAS_HEIGHT);
  for (auto _ : state) {
    PatBlt(dc, 0, 0, CANVAS_WIDTH, CANVAS_HEIGHT, WHITENESS);
    paintView(dc, doc, view, grid);
    benchmark::DoNotOptimize(GetPixel(dc, 0, 0));
  }
  DeleteDC(dc);
  deletePatternBitmaps();
  freeObjects(doc.drawingHead, Links::NEXT);
}

void BM_Repaint100(benchmark::State& state) { paintGenerated(state, 4, GridDots::HIDDEN); }
void BM_Repaint25(benchmark::State& state) { paintGenerated(state, 1, GridDots::HIDDEN); }
void BM_Repaint100Grid(benchmark::State& state) { paintGenerated(state, 4, GridDots::SHOWN); }

BENCHMARK(BM_Repaint100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint100Grid)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
