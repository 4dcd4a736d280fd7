// The dialog template "FillBox" (caption "FILL PATTERN"): nineteen fill choices
// in a grid of six rows and three columns, each a radio button beside a swatch
// that the dialog paints itself, three colour scroll bars with a colour sample,
// OK and CANCEL.
#pragma once

#include "platform/dialog.h"

// Radio buttons: hatch n is FILL_HATCH_FIRST + n, pattern n FILL_PATTERN_FIRST + n.
constexpr int FILL_HATCH_FIRST = 500; // 500..505: HS_HORIZONTAL..HS_DIAGCROSS
constexpr int FILL_SOLID = 506;
constexpr int FILL_PATTERN_FIRST = 508; // 508..517: FILL1..FILL10
constexpr int FILL_NONE = 518;
constexpr int FILL_CHOICE_FIRST = FILL_HATCH_FIRST;
constexpr int FILL_CHOICE_LAST = FILL_NONE;

// Swatches (static controls): radio id + 50 for the hatches, the solid fill
// and the patterns.
constexpr int FILL_SWATCH_HATCH_FIRST = 550;
constexpr int FILL_SWATCH_SOLID = 556;
constexpr int FILL_SWATCH_PATTERN_FIRST = 558;

// Shared with "LineBox": the colour scroll bars and the colour sample.
constexpr int COLOR_RED_BAR = 609;
constexpr int COLOR_GREEN_BAR = 610;
constexpr int COLOR_BLUE_BAR = 611;
constexpr int COLOR_SAMPLE = 612;

DialogTemplate fillBoxTemplate();
