// The program's entry: registers the window classes, creates and shows the
// frame, loads the accelerators and runs the message loop. Split in steps so
// that scenario tests can start the frame and pump its messages themselves.
#pragma once

#include "platform/user_messages.h"
#include "platform/win_types.h"

// The entry as Windows calls it; returns the exit code of the final WM_QUIT.
int WinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);

// Everything before the message loop: registers the resources and, without a
// previous instance, the four window classes; creates the frame (which loads
// the drawing named by the first 64 characters of `commandLine`), shows it and
// loads the accelerator table. Returns the frame, or null when the program
// cannot start.
HWND startProgram(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);

// The message loop's filter: the readout box's dialog keys, then the
// accelerators, whose commands go to the frame whichever window has the focus.
// Returns true when the message was handled.
bool translateProgramMessage(MSG& msg);

// Gets and dispatches messages until WM_QUIT; returns its exit code.
int runMessageLoop();
