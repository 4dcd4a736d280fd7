// The clipboard with the generated 10,000-object drawing: Copy of every object (the
// private data, the picture recorded and written out as SVG and PNG for other
// programs) and Paste of them all after the drawing.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench_drawing.h"
#include "clipboard/clipboard_exchange.h"
#include "model/document.h"
#include "model/object_list.h"
#include "platform/clipboard.h"
#include "platform/window_system.h"

namespace {

constexpr int OBJECTS = 10000;

struct BenchDocument {
  Document doc;
  BenchDocument() {
    doc.drawingHead = makeBenchDrawing(OBJECTS);
    doc.drawingTail = doc.drawingHead;
    while (doc.drawingTail->next) {
      doc.drawingTail->selNext = doc.drawingTail->next;
      doc.drawingTail = doc.drawingTail->next;
    }
    doc.selectionHead = doc.drawingHead->next; // every object, in drawing order
    doc.selectionTail = doc.drawingTail;
  }
  ~BenchDocument() { freeObjects(doc.drawingHead, Links::NEXT); }
};

void BM_CopyAll(benchmark::State& state) {
  BenchDocument bench;
  for (auto _ : state)
    if (copyToClipboard(nullptr, bench.doc.selectionHead, true) != CopyStatus::Ok)
      state.SkipWithError("copy failed");
  state.counters["objects"] = static_cast<double>(OBJECTS);
}
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMillisecond);

void BM_PasteAll(benchmark::State& state) {
  BenchDocument bench;
  if (copyToClipboard(nullptr, bench.doc.selectionHead, true) != CopyStatus::Ok) {
    state.SkipWithError("copy failed");
    return;
  }
  DrawObject* tail = bench.doc.drawingTail;
  for (auto _ : state) {
    if (pasteFromClipboard(nullptr, bench.doc).status != PasteStatus::Ok)
      state.SkipWithError("paste failed");
    state.PauseTiming();
    freeObjects(tail->next, Links::NEXT);
    tail->next = tail->selNext = nullptr;
    bench.doc.drawingTail = tail;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PasteAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!startWindowSystem(argc, argv))
    return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
