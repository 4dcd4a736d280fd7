// The sixteen colours of the standard VGA palette, in the order 16-colour
// bitmaps index them. The program's pictures store these indices.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

enum VgaColor : uint8_t {
  VGA_BLACK = 0,
  VGA_DARK_RED = 1,
  VGA_DARK_GREEN = 2,
  VGA_DARK_YELLOW = 3,
  VGA_DARK_BLUE = 4,
  VGA_DARK_MAGENTA = 5,
  VGA_DARK_CYAN = 6,
  VGA_LIGHT_GREY = 7,
  VGA_DARK_GREY = 8,
  VGA_RED = 9,
  VGA_GREEN = 10,
  VGA_YELLOW = 11,
  VGA_BLUE = 12,
  VGA_MAGENTA = 13,
  VGA_CYAN = 14,
  VGA_WHITE = 15,
};

constexpr int VGA_COLOR_COUNT = 16;

constexpr COLORREF VGA_PALETTE[VGA_COLOR_COUNT] = {
    RGB(0x00, 0x00, 0x00), RGB(0x80, 0x00, 0x00), RGB(0x00, 0x80, 0x00), RGB(0x80, 0x80, 0x00),
    RGB(0x00, 0x00, 0x80), RGB(0x80, 0x00, 0x80), RGB(0x00, 0x80, 0x80), RGB(0xC0, 0xC0, 0xC0),
    RGB(0x80, 0x80, 0x80), RGB(0xFF, 0x00, 0x00), RGB(0x00, 0xFF, 0x00), RGB(0xFF, 0xFF, 0x00),
    RGB(0x00, 0x00, 0xFF), RGB(0xFF, 0x00, 0xFF), RGB(0x00, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0xFF),
};
