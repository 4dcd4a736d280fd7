// Start-up: from starting the editor on a 10,000-object drawing file to the
// first painted canvas, as `quillora drawing.qlr` does it: the classes, the
// frame with its palette, canvas and readout, loading the file, showing and
// laying out the frame, and painting everything once. The window system itself
// starts once per process; its start is reported as a counter.
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_drawing.h"
#include "platform/message_box.h"
#include "platform/user.h"
#include "private_state_home.h"
#include "shell/editor_state.h"
#include "shell/program_entry.h"

namespace {

double windowSystemStartMs = 0;

bool startWindowSystemTimed() {
  static char name[] = "startup_bench";
  static char* argv[] = {name, nullptr};
  if (windowSystemStartMs > 0)
    return true;
  auto begin = std::chrono::steady_clock::now();
  bool started = startWindowSystem(1, argv);
  windowSystemStartMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  return started;
}

// The program's loop until nothing waits: the first paint of every window is done.
void pumpUntilIdle() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT || translateProgramMessage(msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

std::string writeGeneratedDrawing() {
  const std::string path =
      (std::filesystem::temp_directory_path() / "quillora-startup-bench.qlr").string();
  return writeBenchDrawingFile(path.c_str(), 10000) ? path : std::string();
}

// Whether the canvas has been laid out and painted all over.
bool canvasPainted() {
  RECT pending;
  return editorState.view.canvasWidth > 0 &&
         !GetUpdateRect(editorState.canvasWindow, &pending, FALSE);
}

// range(0), range(1): the frame's size, as a screen of 4/3 that size gives it
// (0: the default size on the offscreen screen of 800 x 600, 600 x 450).
void BM_StartToFirstPaint(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  if (!startWindowSystemTimed()) {
    state.SkipWithError("no window system");
    return;
  }
  bool questioned = false;
  setMessageBoxHandler([&](HWND, const char*, const char*, UINT) {
    questioned = true;
    return IDOK;
  });
  const std::string path = writeGeneratedDrawing();
  if (path.empty()) {
    state.SkipWithError("cannot write the drawing");
    return;
  }
  static int instanceTag;
  auto instance = reinterpret_cast<HINSTANCE>(&instanceTag);
  static bool registered = false; // the benchmark runs this function more than once
  for (auto _ : state) {
    HWND frame =
        startProgram(instance, registered ? instance : nullptr, path.c_str(), SW_SHOWNORMAL);
    registered = true;
    if (frame && width > 0) {
      RECT r;
      GetWindowRect(frame, &r);
      MoveWindow(frame, r.left, r.top, width, height, TRUE);
    }
    pumpUntilIdle();
    state.PauseTiming();
    if (!frame || editorState.document.drawingTail == editorState.document.drawingHead ||
        questioned || !canvasPainted()) {
      state.SkipWithError("the drawing did not open");
      break;
    }
    DestroyWindow(frame);
    pumpUntilIdle();
    resetEditorState();
    state.ResumeTiming();
  }
  state.counters["window_system_ms"] = windowSystemStartMs;
  std::filesystem::remove(path);
  setMessageBoxHandler({});
}

BENCHMARK(BM_StartToFirstPaint)
    ->Args({0, 0})
    ->Args({1440, 810})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
  usePrivateStateHome();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
