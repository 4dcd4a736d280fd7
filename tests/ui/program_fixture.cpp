/*
 * Implements the whole-program fixture. SetUp points XDG_STATE_HOME at a per-test temporary folder
 * and empties the headless clipboard. start runs the frame in this process and pumps it until
 * idle. The pump helpers record a quit and its exit code in fields that tests read afterwards.
 * TearDown checks and closes any frame still open, after saving a picture on failure. A file-level
 * flag remembers class registration across tests, so every start after the first passes the
 * instance in the second argument too.
 */
#include "ui/program_fixture.h"

#include <cstdlib>
#include <thread>

#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "shell/program_entry.h"

namespace {

// The classes stay registered for the whole test run, as for a second instance.
bool classesRegistered = false;

} // namespace

// Returns a fixed, non-null handle built from the address of a function-local static, so every
// call yields the same value and tests can use it as an identity.
HINSTANCE ProgramTest::instance() {
  static int tag;
  return reinterpret_cast<HINSTANCE>(&tag);
}

void ProgramTest::SetUp() {
  EditorTest::SetUp();
  ::setenv("XDG_STATE_HOME", stateHome.path().c_str(), 1);
  // No test sees what an earlier one copied. Only the headless clipboard, which lives
  // in this process: on a real display the clipboard is shared with other programs.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // getenv returns null when the variable is unset, so the pointer is checked before it is
  // compared.
  if (platform && std::string(platform) == "offscreen")
    ui::setSystemClipboard({});
}

void ProgramTest::TearDown() {
  // Only a frame that still exists is checked and destroyed; a test that already quit or destroyed
  // it goes straight to the base TearDown.
  if (IsWindow(frame)) {
    expectSoundDocument();
    savePictureOnFailure(frame);
    editorState.document.isDirty = 0; // close without the question
    DestroyWindow(frame);
  }
  EditorTest::TearDown();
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
  // pumpUntilIdle returning false means the program quit. Its code is kept in exitCode, and quit
  // stays set, so every later pump also returns false.
  if (!ui::pumpUntilIdle(translateProgramMessage, &code)) {
    quit = true;
    exitCode = code;
  }
  return !quit;
}

bool ProgramTest::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    // done is tested before the deadline, so a condition that became true during the last pump
    // still counts. The short sleep keeps the loop from spinning while it waits for timers.
    if (std::chrono::steady_clock::now() > end)
      return false;
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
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
  // The canvas keeps its size and only its corner is mapped. For example, a 400 by 300 canvas
  // whose corner maps to (0, 40) gives {0, 40, 400, 340}.
  return {topLeft.x, topLeft.y, topLeft.x + r.right - r.left, topLeft.y + r.bottom - r.top};
}

bool writeTestDrawing(const std::string& path, const DrawingSettings& settings, DrawObject* first) {
  bool written = writeDrawingFile(path.c_str(), settings, first).ok();
  // The objects are freed whether or not the write succeeded, so callers must not use or free them
  // afterwards.
  freeObjects(first, Links::NEXT);
  return written;
}
