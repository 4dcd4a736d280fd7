// The Fill Pattern dialog (template "FillBox", FILLDLGPROC): one fill of
// nineteen and a fill colour. With a selection OK restyles the selected objects
// and the members of their groups; without one it sets the fill that new
// objects get.
#pragma once

#include "canvas/editing_state.h"
#include "model/restyle_fill_line.h"
#include "platform/win_types.h"

// Runs the dialog owned by `owner` on `state`. Returns what OK changed in the
// drawing (nothing when cancelled, or when OK set the defaults).
StyleChange runFillDialog(HWND owner, EditingState& state);

// Runs with a FillDialogRun (fill_dialog.cpp) as its parameter; ends with 1 when
// OK changed objects of the drawing, else 0.
BOOL CALLBACK FILLDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
