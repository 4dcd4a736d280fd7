// The 24x24 faces of the tool palette's buttons, drawn from a tool's symbol.
#pragma once

#include "resources/ascii_art.h"
#include "resources/bitmap_resource.h"

constexpr int TOOL_BUTTON_SIZE = 24;

enum class ButtonLook {
  Raised,  // not the current tool: grey, raised, black symbol
  Pressed, // current for one object: pushed in, white symbol
  Kept,    // current and kept: pushed in, black face, white symbol
};

// `symbol` holds 1 for ink, 0 for face; it is centred on the face and must fit
// inside the bevel (at most 18x18).
BitmapResource drawToolButton(const ArtGrid& symbol, ButtonLook look);
