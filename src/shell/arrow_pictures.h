// The Arrowhead Style dialog's pictures ARROW1..ARROW6: drawn by the object
// renderer at start-up, so that each shows its style exactly as a line on the
// canvas at 100% carries it, and registered as bitmap resources.
#pragma once

#include "platform/gdi_types.h"

// Where the pictured line runs in a picture of `width` x `height` pixels: from
// `tail` to `tip`, which carries the arrowhead.
struct ArrowPictureLine {
  POINT tail, tip;
};
ArrowPictureLine arrowPictureLine(int width, int height);

// Draws style `style` (0..5) into `dc`, which holds a white `width` x `height`
// picture: a black line of the thinnest pen ending in that arrowhead.
void drawArrowPicture(HDC dc, int width, int height, int style);

// Registers "ARROW1" (style 0) to "ARROW6" (style 5), each the size of the
// dialog's picture controls in pixels.
void registerArrowPictures();
