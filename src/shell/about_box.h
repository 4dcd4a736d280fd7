// The About box: the program's icon, name and version, closed only by OK.
#pragma once

#include "platform/win_types.h"

// Dialog procedure of the About box.
BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// About: runs the box modally over the frame.
void aboutCommand(HWND frame);
