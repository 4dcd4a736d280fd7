// The symbol each tool button shows: '#' ink, '.' face.
#pragma once

#include "resources/ascii_art.h"

constexpr int TOOL_COUNT = 12;

// The symbol of tool `tool` (0 the pointer, 1..11 the drawing tools, numbered
// as the object kinds they create), decoded to 1 for ink and 0 for face.
// `tool` must be in 0..TOOL_COUNT-1.
ArtGrid toolSymbol(int tool);
