// A fixture for whole-program scenarios: starts the editor's frame in this
// process as the program entry does, pumps its messages through the program's
// own filter (readout box, accelerators), answers questions from the driver's
// script, and saves a picture of the frame when a test fails.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "model/draw_object.h"
#include "platform/win_types.h"
#include "shell/editor_state.h"
#include "support/editor_test.h"
#include "temp_dir.h"

class ProgramTest : public EditorTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program with `commandLine` and pumps until idle. Returns the
  // frame, or null when the program did not start.
  HWND start(const char* commandLine = "");
  // Pumps until idle; returns false once the program has quit.
  bool pump();
  // Pumps the program's messages, timers included, until `done` or the time is up;
  // false when the time ran out.
  bool pumpUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(20));
  // Chooses a menu item of the frame and pumps.
  bool choose(const char* popup, const char* item);

  // Sizes the frame's window rectangle, keeping its top-left corner, and pumps.
  void resizeFrame(int width, int height);
  // The canvas's window rectangle in the frame's client coordinates.
  RECT canvasPlace() const;

  static HINSTANCE instance();

  HWND frame = nullptr;
  bool quit = false;
  int exitCode = -1;
  // The program's recovery copies go here (XDG_STATE_HOME), never to the home
  // folder of whoever runs the tests.
  TempDir stateHome;
};

// Writes a drawing file of `settings` and the objects from `first` (freed
// afterwards) and returns whether it was written.
bool writeTestDrawing(const std::string& path, const DrawingSettings& settings, DrawObject* first);
