// The mouse wheel on the drawing: it scrolls the view (with Shift, or a
// horizontal wheel, sideways) and with Ctrl steps through the zooms, keeping the
// drawing point under the pointer where it is.
#pragma once

#include "platform/win_types.h"

// WM_MOUSEWHEEL or WM_MOUSEHWHEEL that reached the frame.
void wheelView(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

// Forgets the parts of a notch turned so far (a new frame starts afresh).
void resetWheel();
