// The canvas: the child window of the frame in which the drawing is shown and
// edited with the mouse. Its class "QUILPAPER" is registered by the program
// entry; the frame creates it once and lays it out.
#pragma once

#include "platform/win_types.h"

// Canvas window procedure.
LRESULT CALLBACK PAPERWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A mouse position in canvas pixels (signed words of lParam) in drawing units,
// snapped to the minor grid while snapping is on.
POINT canvasPointerPosition(LPARAM lParam, bool snap);
