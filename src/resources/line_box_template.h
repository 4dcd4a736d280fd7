// The dialog template "LineBox" (caption "LINE STYLE"): six pen styles as radio
// buttons beside text samples, the width field, three colour scroll bars with a
// colour sample (ids shared with "FillBox"), OK and CANCEL.
#pragma once

#include "platform/dialog.h"
#include "resources/fill_box_template.h"

// Radio id - LINE_STYLE_FIRST is the pen style: PS_SOLID 0 .. PS_DASHDOTDOT 4,
// PS_NULL 5.
constexpr int LINE_STYLE_FIRST = 600;
constexpr int LINE_STYLE_LAST = 605;
constexpr int LINE_WIDTH_FIELD = 608;

DialogTemplate lineBoxTemplate();
