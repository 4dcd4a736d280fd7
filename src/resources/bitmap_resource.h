// A 16-colour picture from the program's resources, such as a tool button face.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// `pixels` holds width x height VGA palette indices (vga_palette.h), rows top
// to bottom.
struct BitmapResource {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// The bitmap resource called `name` (letter case does not matter, as with
// resource names on Windows), or null when there is none. The resource lives
// as long as the program; the caller never frees it.
const BitmapResource* findBitmapResource(std::string_view name);
