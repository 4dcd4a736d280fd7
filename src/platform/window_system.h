// Starting the window system. No Qt.
#pragma once

#include "platform/win_types.h"

// Starts the window system once per process: the toolkit, the predefined control
// classes and the MessageBox handler that shows real message boxes. Later calls do
// nothing. Returns false when no display can be opened.
bool startWindowSystem(int argc, char** argv);

using WinMainProc = int (*)(HINSTANCE instance, HINSTANCE previous, const char* commandLine,
                            int showCommand);

// Starts the window system and runs `winMain` as Windows starts a program: no previous
// instance, the arguments after the program name joined by blanks as the command
// line, SW_SHOWNORMAL. On a Wayland session the toolkit runs through XWayland unless
// QT_QPA_PLATFORM names a platform (see useXWaylandOnWayland). Returns winMain's result (the
// WM_QUIT exit code), or 1 when the window system cannot start.
int runWindowsProgram(int argc, char** argv, WinMainProc winMain);
// The same with the command line given whole; the toolkit sees only the program's
// name, so that nothing in the command line is taken for one of its options.
int runWindowsProgram(const char* programName, const char* commandLine, WinMainProc winMain);
