// The clipboard with the generated 10,000-object drawing: Copy of every object (the
// private data and the recorded picture), the same with another program taking the
// picture as SVG and PNG, and Paste of them all after the drawing.

#include <benchmark/benchmark.h>

#include "bench_drawing.h"
#include "clipboard/clipboard_exchange.h"
#include "model/document.h"
#include "model/object_list.h"
#include "platform/clipboard.h"
#include "platform/ui_test_driver.h"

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

// Copy, then another program takes the picture in both forms: the SVG and the PNG are
// written when asked for, so this is the whole cost of a copy pasted elsewhere.
void BM_CopyAllAndTakeThePicture(benchmark::State& state) {
  BenchDocument bench;
  size_t svgBytes = 0;
  size_t pngBytes = 0;
  for (auto _ : state) {
    if (copyToClipboard(nullptr, bench.doc.selectionHead, true) != CopyStatus::Ok)
      state.SkipWithError("copy failed");
    svgBytes = ui::systemClipboardData("image/svg+xml").size();
    pngBytes = ui::systemClipboardData("image/png").size();
  }
  state.counters["svg_bytes"] = static_cast<double>(svgBytes);
  state.counters["png_bytes"] = static_cast<double>(pngBytes);
}
BENCHMARK(BM_CopyAllAndTakeThePicture)->Unit(benchmark::kMillisecond);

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
