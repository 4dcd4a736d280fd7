// The Drawing and Grid Sizes dialog (template "DIMENSION" with
// DIMENSIONDLGPROC): the drawing's width and height and the grid spacings, in
// drawing units. OK stays disabled while the values break the rules.
#pragma once

#include <array>

#include "model/document.h"
#include "platform/win_types.h"

// Width, height, major grid x and y, minor grid x and y, as the fields list them.
using DrawingSizes = std::array<int, 6>;

// Every value lies in 1..DRAWING_EXTENT_MAX and each major spacing is a whole
// multiple of its minor spacing.
bool validDrawingSizes(const DrawingSizes& sizes);

// Runs the dialog owned by `owner` on `settings`. True when OK stored values
// that differ from the old ones; false on Cancel or when nothing changed.
// Objects are not touched.
bool runDimensionDialog(HWND owner, DrawingSettings& settings);

// The dialog procedure; runDimensionDialog gives it its working values. Ends
// with 1 when OK changed the settings, 0 otherwise.
BOOL CALLBACK DIMENSIONDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The text of "&HELP!".
extern const char DIMENSION_HELP_TEXT[];
