// Restyling the selection's fill and line style: every object of a chain and,
// at every depth, the members of its groups take the new values. A group's own
// record keeps its style fields; it is drawn only through its members.
#pragma once

#include <cstdint>

#include "model/draw_object.h"
#include "platform/win_types.h"

// What a restyling changed.
struct StyleChange {
  bool changed = false;
  // The area to repaint, in drawing units: every changed object's bounds
  // widened by half its pen width (for a line style, by the old and by the new
  // width). Meaningful only when `changed`.
  RECT area{};
};

// Sets brushStyle, brushColor and brushHatch of every object of the chain from
// `first` (through selNext) and of its groups' members. An `index` of
// KEEP_FILL_INDEX leaves every object its own hatch or pattern (no fill or the
// solid fill chosen for several objects at once).
constexpr int16_t KEEP_FILL_INDEX = -1;
StyleChange applyFill(DrawObject* first, int16_t style, int16_t index, COLORREF colour);

// Sets penStyle, penWidth and penColor the same way.
StyleChange applyLineStyle(DrawObject* first, int16_t style, int16_t width, COLORREF colour);
