// The dialog template "CoordBox": the borderless readout of the mouse position
// that floats on the frame's caption bar.
#pragma once

#include "platform/dialog.h"

// The readout's static text control.
constexpr int COORD_TEXT_ID = 101;

DialogTemplate coordBoxTemplate();
