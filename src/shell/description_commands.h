// Write Descriptions (15): writes the drawing's descriptions into a text file
// the user names and opens that file in the desktop's text editor.
#pragma once

#include "platform/win_types.h"

// Runs the command for `frame`; returns false for any other command.
bool descriptionCommand(HWND frame, UINT command);
