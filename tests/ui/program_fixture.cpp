#include "ui/program_fixture.h"

#include <filesystem>

#include "canvas/canvas_state.h"
#include "model/object_heap.h"
#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "shell/program_entry.h"

namespace {

// The classes stay registered for the whole test run, as for a second instance.
bool classesRegistered = false;

std::string artifactPath(HWND window) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = QUILLORA_TEST_ARTIFACTS;
  std::filesystem::create_directories(dir);
  std::string file = std::string(info->test_suite_name()) + "." + info->name() + "." +
                     std::to_string(windowWord(window)) + ".png";
  for (char& c : file)
    if (c == '/')
      c = '_';
  return (dir / file).string();
}

} // namespace

HINSTANCE ProgramTest::instance() {
  static int tag;
  return reinterpret_cast<HINSTANCE>(&tag);
}

void ProgramTest::SetUp() {
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  ASSERT_TRUE(startWindowSystem(1, argv));
  ui::reset();
  ui::setFailureHandler([](const std::string& failure) { ADD_FAILURE() << failure; });
  resetEditorState();
  canvasState = CanvasState{};
  heapAtStart = heapLiveBlocks();
}

void ProgramTest::TearDown() {
  if (IsWindow(frame)) {
    if (HasFailure())
      ui::saveWindowPng(frame, artifactPath(frame).c_str());
    editorState.isDirty = 0; // close without the question
    DestroyWindow(frame);
  }
  ui::closeMenus();
  ui::pumpUntilIdle();
  for (const std::string& failure : ui::takeFailures())
    ADD_FAILURE() << failure;
  ui::setFailureHandler({});
  heapFailAllocation(0);
  EXPECT_EQ(heapLiveBlocks(), heapAtStart) << "the program left drawing objects behind";
  resetEditorState();
}

HWND ProgramTest::start(const char* commandLine) {
  frame = startProgram(instance(), classesRegistered ? instance() : nullptr, commandLine,
                       SW_SHOWNORMAL);
  classesRegistered = true;
  pump();
  return frame;
}

bool ProgramTest::pump() {
  int code = 0;
  if (!ui::pumpUntilIdle(translateProgramMessage, &code)) {
    quit = true;
    exitCode = code;
  }
  return !quit;
}

bool ProgramTest::choose(const char* popup, const char* item) {
  bool chosen = ui::chooseMenu(frame, popup, item);
  pump();
  return chosen;
}

void ProgramTest::resizeFrame(int width, int height) {
  RECT r;
  GetWindowRect(frame, &r);
  MoveWindow(frame, r.left, r.top, width, height, TRUE);
  pump();
}

RECT ProgramTest::canvasPlace() const {
  RECT r;
  GetWindowRect(editorState.canvasWindow, &r);
  POINT topLeft{r.left, r.top};
  ScreenToClient(frame, &topLeft);
  return {topLeft.x, topLeft.y, topLeft.x + r.right - r.left, topLeft.y + r.bottom - r.top};
}

bool writeTestDrawing(const std::string& path, const DrawingSettings& settings, DrawObject* first) {
  bool written = writeDrawingFile(nullptr, path.c_str(), settings, first) != 0;
  freeObjects(first, true, false);
  return written;
}
