// The dialog template "CoordBox": the borderless readout of the mouse position
// that floats on the frame's caption bar.
#pragma once

#include "platform/dialog.h"

// The readout's static text control.
constexpr int COORD_TEXT_ID = 101;

// WM_COMMAND ids the box takes: show the position in lParam (x low word, y high
// word, signed), and close.
constexpr int COORD_SHOW_POSITION = 101;
constexpr int COORD_CLOSE = 102;

DialogTemplate coordBoxTemplate();
