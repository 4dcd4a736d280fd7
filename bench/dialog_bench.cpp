// The sizes dialog and the text editor: from asking for the dialog to its first
// full paint (the dialog made from its template, WM_INITDIALOG filled the
// fields, the window shown and every control painted, with nothing left to do
// in the message loop). The dialog is then closed; closing is not counted.
#include <chrono>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "dialogs/dimension_dialog.h"
#include "dialogs/text_edit_dialog.h"
#include "model/document.h"
#include "model/object_list.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/window_system.h"
#include "shell/program_resources.h"

namespace {

using Clock = std::chrono::steady_clock;

bool startOnce() {
  static char name[] = "dialog_bench";
  static char* argv[] = {name, nullptr};
  static bool started = startWindowSystem(1, argv);
  if (started)
    registerProgramResources();
  return started;
}

// Runs `open` once per iteration; the time to the first idle moment of the
// dialog with caption `caption` is the iteration's time.
template <class Open>
void timeToFirstPaint(benchmark::State& state, const char* caption, Open open) {
  if (!startOnce()) {
    state.SkipWithError("no window system");
    return;
  }
  for (auto _ : state) {
    Clock::time_point begin = Clock::now(), painted = begin;
    bool shown = false;
    ui::expectDialog(caption, [&](HWND dialog) {
      ui::pumpUntilIdle(); // the toolkit's controls paint themselves too
      painted = Clock::now();
      shown = IsWindowVisible(dialog);
      EndDialog(dialog, 0);
    });
    open();
    if (!shown || !ui::takeFailures().empty()) {
      state.SkipWithError("the dialog did not open");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(painted - begin).count());
  }
}

void BM_SizesDialogToFirstPaint(benchmark::State& state) {
  DrawingSettings settings;
  timeToFirstPaint(state, "DRAWING AND GRID SIZES", [&] { runDimensionDialog(nullptr, settings); });
}

// A text of `lines` lines of 40 characters.
void BM_TextEditorToFirstPaint(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += std::string(i ? "\r\n" : "") + std::string(40, char('a' + i % 26));
  Document doc;
  if (!createDrawingList(doc)) {
    state.SkipWithError("no memory");
    return;
  }
  DrawObject* obj = newObject(ABC, int(text.size()) + 1);
  std::memcpy(obj->text(), text.c_str(), text.size());
  obj->lineCount = static_cast<int16_t>(lines);
  obj->textFace = 61, obj->textSize = 13, obj->textStyle = 70;
  appendToDrawing(doc, obj);
  doc.selectionHead = doc.selectionTail = obj;
  timeToFirstPaint(state, "TEXT EDIT", [&] { runTextEditDialog(nullptr, doc, EDIT_TEXT_MODE); });
  doc.selectionHead = doc.selectionTail = nullptr;
  freeDocumentLists(doc);
}

BENCHMARK(BM_SizesDialogToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_TextEditorToFirstPaint)
    ->Arg(1)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

BENCHMARK_MAIN();
