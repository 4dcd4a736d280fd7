// The dialog template "DIMENSION" (caption "DRAWING AND GRID SIZES"): the
// drawing's width and height and the major and minor grid spacings, with four
// preset sizes and a help button.
#pragma once

#include "platform/dialog.h"

// The six fields, in the order of the drawing settings they show: width,
// height, major grid x and y, minor grid x and y.
constexpr int DIMENSION_FIRST_FIELD = 501;
constexpr int DIMENSION_FIELD_COUNT = 6;
// The preset buttons "1:1 Landscape", "1:1 Portrait", "2:1 Landscape" and
// "2:1 Portrait", and "&HELP!". OK is IDOK, "&Cancel" IDCANCEL.
constexpr int DIMENSION_FIRST_PRESET = 507;
constexpr int DIMENSION_PRESET_COUNT = 4;
constexpr int DIMENSION_HELP = 511;

// Registered as "DIMENSION" with the program's other resources at start-up.
DialogTemplate dimensionTemplate();
