// Top-level windows that never take the activation, such as a readout floating
// over another window: showing or clicking one leaves the active window and the
// keyboard focus where they are. No Qt.
#pragma once

#include "platform/win_types.h"

// Call before the window is first shown. Returns FALSE for a child or dead window.
BOOL SetWindowNoActivate(HWND window);
