// The tool palette's button bitmaps: for each tool a plain face, a "_D" face
// (current for one object) and, except for the pointer, a "_DD" face (current
// and kept).
#include <string>
#include <vector>

#include "resources/bitmap_resource.h"
#include "resources/resource_name.h"
#include "resources/tool_button_face.h"
#include "resources/tool_symbols.h"

namespace {

// Base resource names, indexed by tool number.
constexpr std::string_view TOOL_NAMES[TOOL_COUNT] = {
    "PTR",   "ABC",   "LINE", "BOX",  "CRVBOX", "ELLIPSE",
    "CURVE", "SLICE", "PIE",  "POLY", "UNPOLY", "SPLINE",
};

struct NamedBitmap {
  std::string name;
  BitmapResource bitmap;
};

std::vector<NamedBitmap> drawPaletteBitmaps() {
  std::vector<NamedBitmap> all;
  for (int tool = 0; tool < TOOL_COUNT; ++tool) {
    const ArtGrid symbol = toolSymbol(tool);
    const std::string base(TOOL_NAMES[tool]);
    all.push_back({base, drawToolButton(symbol, ButtonLook::Raised)});
    all.push_back({base + "_D", drawToolButton(symbol, ButtonLook::Pressed)});
    // The pointer is never kept, so it has no kept face.
    if (tool != 0)
      all.push_back({base + "_DD", drawToolButton(symbol, ButtonLook::Kept)});
  }
  return all;
}

} // namespace

const BitmapResource* findBitmapResource(std::string_view name) {
  // Drawn on first use and kept for the life of the program.
  static const std::vector<NamedBitmap> bitmaps = drawPaletteBitmaps();
  for (const NamedBitmap& entry : bitmaps)
    if (resourceNamesMatch(entry.name, name))
      return &entry.bitmap;
  return nullptr;
}
