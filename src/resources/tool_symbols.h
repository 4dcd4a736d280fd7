// The symbol each tool button shows: '#' ink, '.' face.
#pragma once

#include "model/draw_object.h" // TOOL_COUNT

#include "resources/ascii_art.h"

// The symbol of tool `tool` (0 the pointer, 1..11 the drawing tools, numbered
// as the object kinds they create), decoded to 1 for ink and 0 for face.
// `tool` must be in 0..TOOL_COUNT-1.
ArtGrid toolSymbol(int tool);
