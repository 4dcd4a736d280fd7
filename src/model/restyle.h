// Restyling operations behind the Pen, Font and Size menus and the Arrowhead
// Style dialog: they walk a chain through `selNext`, descend into groups, leave
// a group record's own fields alone, and report what they changed so that the
// caller can repaint it.
#pragma once

#include "model/draw_object.h"
#include "model/text_fitter.h"
#include "platform/win_types.h"

struct RestyleResult {
  bool changed = false;
  // What to repaint, in drawing units; meaningful only when `changed`.
  RECT area{};
};

// A value that leaves its field as it is.
constexpr int KEEP_ARROW_FIELD = -1;

// Sets `arrowStyle` (unless style is KEEP_ARROW_FIELD) and `arrowFlags` (unless
// flags is KEEP_ARROW_FIELD) of every LINE of the chain from `first` through
// `selNext`, members of groups at every depth included. The area covers each
// changed line's bounds widened by half its pen width.
RestyleResult applyArrows(DrawObject* first, int style, int flags);

// Gives every text object of the chain from `first` through `selNext`, members
// of groups at every depth included, each of `face`, `height` and `style` that
// is nonzero and differs from its own; a changed text is refitted with `fit`,
// and a group with a changed member gets its bounds from its members again. The
// area covers each changed text's bounds, and such a group's, before and after.
RestyleResult applyTextAttributes(DrawObject* first, int face, int height, int style,
                                  const TextFitter& fit);
