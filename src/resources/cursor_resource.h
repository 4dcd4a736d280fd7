// A 32x32 monochrome cursor from the program's resources.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int CURSOR_SIZE = 32;
constexpr int CURSOR_MASK_BYTES = CURSOR_SIZE * CURSOR_SIZE / 8;

// The two masks hold 32 rows of 4 bytes, top row first, the most significant
// bit of each byte leftmost. A pixel combines its AND and XOR bits as Windows
// does with the screen under the cursor:
//   AND 1, XOR 0: transparent      AND 0, XOR 0: black
//   AND 0, XOR 1: white            AND 1, XOR 1: the screen inverted
// (hotX, hotY) is the pixel that marks the pointer's position.
struct CursorResource {
  int hotX = 0;
  int hotY = 0;
  uint8_t andMask[CURSOR_MASK_BYTES] = {};
  uint8_t xorMask[CURSOR_MASK_BYTES] = {};
};

// Where pixel (x, y), 0 <= x, y < CURSOR_SIZE, lives in either mask.
struct CursorMaskBit {
  int byte;
  uint8_t bit;
};
constexpr CursorMaskBit cursorMaskBit(int x, int y) {
  return {y * (CURSOR_SIZE / 8) + x / 8, static_cast<uint8_t>(0x80 >> (x % 8))};
}

// The cursor resource called `name` ("MOVE_HAND", "STRETCH_HAND", "CROSS_CUR";
// letter case does not matter), or null when there is none. The resource lives
// as long as the program; the caller never frees it.
const CursorResource* findCursorResource(std::string_view name);
