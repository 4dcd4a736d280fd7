// Moving the view of the editor on a 10,000-object drawing, as the user does it
// with the mouse wheel and the scroll bars: a wheel notch (three line scrolls,
// each painting its uncovered strip), a step of the dragged thumb (the view
// follows it live), and a Ctrl+wheel zoom step (a full repaint). Each timing
// ends when the canvas is painted.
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
      (std::filesystem::temp_directory_path() / "quillora-view-bench.qlr").string();
  return writeBenchDrawingFile(path.c_str(), 10000) ? path : std::string();
}

// The editor on the generated drawing in a 1440 x 810 frame, scrolled to the
// middle of its ranges; null when it did not start.
HWND startEditor() {
  static char name[] = "view_bench";
  static char* argv[] = {name, nullptr};
  static HWND frame = [] {
    if (!startWindowSystem(1, argv))
      return static_cast<HWND>(nullptr);
    setMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    const std::string path = writeGeneratedDrawing();
    if (path.empty())
      return static_cast<HWND>(nullptr);
    static int instanceTag;
    HWND f = startProgram(reinterpret_cast<HINSTANCE>(&instanceTag), nullptr, path.c_str(),
                          SW_SHOWNORMAL);
    std::filesystem::remove(path);
    if (!f)
      return f;
    RECT r;
    GetWindowRect(f, &r);
    MoveWindow(f, r.left, r.top, 1440, 810, TRUE);
    pumpUntilIdle();
    return f;
  }();
  if (frame) {
    for (int bar : {SB_VERT, SB_HORZ}) {
      int low = 0, high = 0;
      GetScrollRange(frame, bar, &low, &high);
      SendMessage(frame, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, SB_THUMBPOSITION,
                  MAKELPARAM(high / 2, 0));
    }
    pumpUntilIdle();
  }
  return frame;
}

// A wheel message for the canvas (which has the focus), the pointer at its centre.
void turnWheel(int delta, WPARAM keys) {
  HWND canvas = editorState.canvasWindow;
  POINT p{editorState.view.canvasWidth / 2, editorState.view.canvasHeight / 2};
  ClientToScreen(canvas, &p);
  WPARAM wParam = (static_cast<WPARAM>(static_cast<uint16_t>(delta)) << 16) | keys;
  SendMessage(canvas, WM_MOUSEWHEEL, wParam, MAKELPARAM(p.x, p.y));
  pumpUntilIdle();
}

void BM_WheelNotch(benchmark::State& state) {
  if (!startEditor()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  int delta = -WHEEL_DELTA;
  for (auto _ : state) {
    turnWheel(delta, 0);
    delta = -delta;
  }
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMillisecond);

void BM_ThumbTrackStep(benchmark::State& state) {
  HWND frame = startEditor();
  if (!frame) {
    state.SkipWithError("the editor did not start");
    return;
  }
  const int from = editorState.view.scrollY;
  int step = 40;
  for (auto _ : state) {
    SendMessage(frame, WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(from + step, 0));
    pumpUntilIdle();
    step = step ? 0 : 40;
  }
}
BENCHMARK(BM_ThumbTrackStep)->Unit(benchmark::kMillisecond);

void BM_CtrlWheelZoomStep(benchmark::State& state) {
  if (!startEditor()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  int delta = WHEEL_DELTA; // 100 % to 200 % and back
  for (auto _ : state) {
    turnWheel(delta, MK_CONTROL);
    delta = -delta;
  }
}
BENCHMARK(BM_CtrlWheelZoomStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  usePrivateStateHome();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
