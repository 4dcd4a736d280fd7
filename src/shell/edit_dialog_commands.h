// The commands that run the sizes dialog and the text editor: Drawing, Grid
// Size (33), Edit Text Object (217) and Edit Description (220). The canvas
// sends the last two too, on a double click or a right click.
#pragma once

#include "platform/win_types.h"

// Runs one of these commands for `frame`; returns false for any other command.
bool editDialogCommand(HWND frame, UINT command);
