// The Pen menu's Line Style (50), Fill (55) and Arrow Style (56) commands: their
// dialogs restyle the selection, or set the defaults for new objects when
// nothing is selected.
#pragma once

#include "platform/win_types.h"

// Runs Line Style, Fill or Arrow Style. Returns false for any other command.
bool styleDialogCommand(HWND frame, UINT command);
