// Turns the program's pictures into 32-bit pixels (0xAARRGGBB, rows top to
// bottom), the form the window system's images take them in.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/bitmap_resource.h"
#include "resources/cursor_resource.h"
#include "resources/icon_resource.h"

// Every pixel opaque.
std::vector<uint32_t> bitmapToArgb32(const BitmapResource& bitmap);

// Transparent pixels become 0 (alpha 0).
std::vector<uint32_t> iconToArgb32(const IconResource& icon);

enum class CursorPixel { Transparent, Black, White, Inverted };

// What the cursor shows at (x, y), 0 <= x, y < CURSOR_SIZE.
CursorPixel cursorPixelAt(const CursorResource& cursor, int x, int y);

// CURSOR_SIZE x CURSOR_SIZE pixels. An image cannot invert what lies under it,
// so inverted pixels come out opaque black, which shows on the white canvas.
std::vector<uint32_t> cursorToArgb32(const CursorResource& cursor);
