// The canvas: the child window of the frame in which the drawing is shown and
// edited with the mouse. Its class "QUILPAPER" is registered by the program
// entry; the frame creates it once, with the editing state it works on as the
// creation parameter, and lays it out.
#pragma once

#include "canvas/editing_state.h"
#include "platform/win_types.h"

// Canvas window procedure.
LRESULT CALLBACK PAPERWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A mouse position in canvas pixels (signed words of lParam) in drawing units
// of the view of `s`, snapped to the minor grid when `snap`.
POINT canvasPointerPosition(const EditingState& s, LPARAM lParam, bool snap);
