// The program's icon as the AND and XOR planes the window system's icon
// resources take.
#pragma once

#include "resources/cursor_resource.h"
#include "resources/icon_resource.h"

struct IconPlanes {
  uint8_t andPlane[CURSOR_MASK_BYTES] = {};
  uint8_t xorPlane[CURSOR_MASK_BYTES] = {};
};

// The window system shows icons in black and white: transparent pixels stay
// transparent, light colours become white and dark ones black.
IconPlanes iconPlanes(const IconResource& icon);
