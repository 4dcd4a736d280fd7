// A 32x32, 16-colour icon from the program's resources.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "resources/bitmap_resource.h"

constexpr int ICON_SIZE = 32;

// `transparent` holds one byte a pixel, in the order of `picture.pixels`:
// 1 where whatever lies under the icon shows through (the picture's index
// there is black and means nothing), 0 where the picture's colour is shown.
struct IconResource {
  BitmapResource picture;
  std::vector<uint8_t> transparent;
};

// The icon resource called `name` (the program's icon is "QUILLORA"; letter
// case does not matter), or null when there is none. The resource lives as
// long as the program; the caller never frees it.
const IconResource* findIconResource(std::string_view name);
