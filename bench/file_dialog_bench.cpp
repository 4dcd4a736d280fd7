// The Open and Save dialogs at scale: the Open dialog on a folder of 10,000
// drawings from asking for it to its first full paint (listed, shown, every
// control painted, nothing left to do), and Save As of a 100,000-object
// drawing through the Save dialog, from the command to the file written.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_drawing.h"
#include "dialogs/file_open_dialog.h"
#include "model/object_list.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/window_system.h"
#include "resources/file_dialog_templates.h"
#include "shell/editor_state.h"
#include "shell/file_commands.h"
#include "shell/program_resources.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

bool startOnce() {
  static char name[] = "file_dialog_bench";
  static char* argv[] = {name, nullptr};
  // The static's initializer runs once, so the window system is started at most once per process,
  // whatever the number of benchmarks.
  static bool started = startWindowSystem(1, argv);
  if (started)
    registerProgramResources();
  return started;
}

// A folder for the run, removed afterwards; the benchmarks work in it.
struct Folder {
  fs::path path = fs::temp_directory_path() / "quillora_file_dialog_bench";
  // Taken before the constructor body changes directory, so the destructor can return to it.
  fs::path previous = fs::current_path();
  Folder() {
    // Clears whatever an earlier run may have left.
    fs::remove_all(path);
    fs::create_directories(path);
    fs::current_path(path);
  }
  ~Folder() {
    // Leaves the folder before deleting it.
    fs::current_path(previous);
    fs::remove_all(path);
  }
};

void BM_OpenDialogOn10000FilesToFirstPaint(benchmark::State& state) {
  if (!startOnce()) {
    state.SkipWithError("no window system");
    return;
  }
  Folder folder;
  // Each file is created empty; only the count of listed entries is checked.
  for (int i = 0; i < 10000; ++i)
    std::ofstream(folder.path / ("drawing" + std::to_string(i) + ".qlr"));
  for (int i = 0; i < 20; ++i)
    fs::create_directory(folder.path / ("folder" + std::to_string(i)));
  for (auto _ : state) {
    Clock::time_point begin = Clock::now(), painted = begin;
    LRESULT listed = 0;
    // Registered before the dialog is asked for: it waits for every pending paint, takes the time
    // and the list's count, then closes the dialog, so closing falls outside the measured span.
    ui::expectDialog("OPEN", [&](HWND dialog) {
      ui::pumpUntilIdle();
      painted = Clock::now();
      listed = SendDlgItemMessage(dialog, FILE_LIST, LB_GETCOUNT, 0, 0);
      EndDialog(dialog, 0);
    });
    ChosenFile chosen;
    chooseOpenFile(nullptr, "*.qlr", ".qlr", chosen);
    // The list must hold the 10,000 drawings plus 21 more entries, one more than the 20 folders
    // made.
    if (listed != 10000 + 21 || !ui::takeFailures().empty()) {
      state.SkipWithError("the dialog did not list the folder");
      break;
    }
    // Manual time: only the span from begin to painted is counted.
    state.SetIterationTime(std::chrono::duration<double>(painted - begin).count());
  }
}

void BM_SaveAs100000ObjectsThroughTheDialog(benchmark::State& state) {
  if (!startOnce()) {
    state.SkipWithError("no window system");
    return;
  }
  Folder folder;
  Document& doc = editorState.document;
  // The drawing goes straight into the global document that saveAsCommand saves.
  doc.drawingHead = makeBenchDrawing(100000);
  if (!doc.drawingHead) {
    state.SkipWithError("no memory");
    return;
  }
  for (doc.drawingTail = doc.drawingHead; doc.drawingTail->next;)
    doc.drawingTail = doc.drawingTail->next;
  bool first = true;
  for (auto _ : state) {
    ui::expectDialog("SAVE", [](HWND dialog) {
      SetDlgItemText(dialog, FILE_NAME_FIELD, "big");
      ui::clickControl(GetDlgItem(dialog, IDOK));
    });
    // From the second save on, big.qlr exists, so the replace prompt is expected and answered Yes.
    if (!first)
      ui::expectMessageBox("Replace existing big.qlr", IDYES);
    first = false;
    doc.isDirty = 1;
    // Timing starts after the handlers are queued, so it covers only the command, its dialog and
    // the file write.
    Clock::time_point begin = Clock::now();
    bool saved = saveAsCommand(nullptr);
    Clock::time_point end = Clock::now();
    if (!saved || !ui::takeFailures().empty()) {
      state.SkipWithError("not saved");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  // The size is that of the last save, read before the document is freed and the editor state
  // reset.
  state.counters["bytes"] = double(fs::file_size(folder.path / "big.qlr"));
  freeDocumentLists(doc);
  resetEditorState();
}

BENCHMARK(BM_OpenDialogOn10000FilesToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SaveAs100000ObjectsThroughTheDialog)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
