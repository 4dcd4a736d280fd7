// The Arrowhead Style dialog (template "ARRHEADS", ARROWSTYLEDLGPROC): one of
// the six arrowhead styles, shown as the pictures ARROW1..ARROW6. With a
// selection OK gives the chosen style to every selected line and every line in
// the selected groups; without one it sets the style that new lines get.
#pragma once

#include "canvas/editing_state.h"
#include "model/restyle_fill_line.h"
#include "platform/win_types.h"

// Runs the dialog owned by `owner` on `state`. Returns what OK changed in the
// drawing (nothing when cancelled, when no line took the style, or when OK set
// the default).
StyleChange runArrowStyleDialog(HWND owner, EditingState& state);

// Runs with an ArrowDialogRun (arrow_style_dialog.cpp) as its parameter; ends
// with 1 when OK changed lines of the drawing, else 0.
BOOL CALLBACK ARROWSTYLEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
