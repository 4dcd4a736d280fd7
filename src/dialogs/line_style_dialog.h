// The Line Style dialog (template "LineBox", LINEDLGPROC): a pen style of six,
// a width of 0 to 20 for the solid style, and a pen colour, which is also the
// colour of texts and arrowheads. With a selection OK restyles the selected
// objects and the members of their groups; without one it sets the pen that new
// objects get.
#pragma once

#include "canvas/editing_state.h"
#include "model/restyle_fill_line.h"
#include "platform/win_types.h"

// The widest pen the dialog takes.
constexpr int LINE_WIDTH_MAX = 20;

// Runs the dialog owned by `owner` on `state`. Returns what OK changed in the
// drawing (nothing when cancelled, or when OK set the defaults).
StyleChange runLineStyleDialog(HWND owner, EditingState& state);

// Runs with a LineDialogRun (line_style_dialog.cpp) as its parameter; ends with
// 1 when OK changed objects of the drawing, else 0.
BOOL CALLBACK LINEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
