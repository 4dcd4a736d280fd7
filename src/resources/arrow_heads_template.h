// The dialog template "ARRHEADS" (caption "Arrowhead Style"): the six arrowhead
// styles in two columns of three, each a radio button beside a picture that the
// dialog paints from the bitmaps ARROW1..ARROW6, then OK and Cancel.
#pragma once

#include "platform/dialog.h"

// Style n has the picture ARROW_PICTURE_FIRST + n and the radio button
// ARROW_CHOICE_FIRST + n; its bitmap is "ARROW" n + 1.
constexpr int ARROW_PICTURE_FIRST = 901; // 901..906
constexpr int ARROW_CHOICE_FIRST = 907;  // 907..912
constexpr int ARROW_CHOICE_LAST = 912;

// The size of a picture control in dialog units.
constexpr int ARROW_PICTURE_CX = 24;
constexpr int ARROW_PICTURE_CY = 12;

DialogTemplate arrowHeadsTemplate();
