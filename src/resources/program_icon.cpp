#include "resources/ascii_art.h"
#include "resources/icon_resource.h"
#include "resources/program_name.h"
#include "resources/resource_name.h"
#include "resources/vga_palette.h"

namespace {

// Each character's position is its VGA colour index (K black, r dark red,
// g dark green, y dark yellow, b dark blue, m dark magenta, c dark cyan,
// w light grey, d dark grey, then the bright R G Y B M C W); '.' is
// transparent.
constexpr std::string_view ICON_LEGEND = "KrgybmcwdRGYBMCW.";
constexpr uint8_t ICON_TRANSPARENT = VGA_COLOR_COUNT;

// A pencil drawing shapes on a sheet of paper.
// clang-format off
constexpr std::string_view PROGRAM_ICON[ICON_SIZE] = {
    ".............................K..",
    "............................KRK.",
    ".KKKKKKKKKKKKKKKKKKKKKKK...KwRRK",
    ".KWWWWWWWWWWWWWWWWWWWWWKd.KYwwK.",
    ".KWWWWWWWWWWWWWWWWWWWWWKdKYYyK..",
    ".KWWKKKKKKKKKKWWWWWWWWWKKYYyK...",
    ".KWWKBBBBBBBBKWWWWWWWWWKYYyK....",
    ".KWWKBBBBBBBBKWWWWWWWWKYYyK.....",
    ".KWWKBBBBBBBBKWWWWWWWKYYyK......",
    ".KWWKBBBBBBBBKWWWWWWKYYyK.......",
    ".KWWKBBBBBBBBKWWWWWKYYyKd.......",
    ".KWWKBBBBBBBBKWWWWKYYyKKd.......",
    ".KWWKKKKKKKKKKWWWKwwyKWKd.......",
    ".KWWWWWWWWWWWWWWKwwKWWWKd.......",
    ".KWWWWWWWWWWWWWWKwKWWWWKd.......",
    ".KWWWWWWWWWWWWWKKWWWWWWKd.......",
    ".KWWWWWKWWWWWWWKWWWWWWWKd.......",
    ".KWWWWKGKWWWWWWKKKKWWWWKd.......",
    ".KWWWWKGKWWWWKKRRRRKKWWKd.......",
    ".KWWWKGGGKWWWKRRRRRRKWWKd.......",
    ".KWWWKGGGKWWKRRRRRRRRKWKd.......",
    ".KWWKGGGGGKWKRRRRRRRRKWKd.......",
    ".KWWKGGGGGKWKRRRRRRRRKWKd.......",
    ".KWKGGGGGGGKKRRRRRRRRKWKd.......",
    ".KWKGGGGGGGKWKRRRRRRKWWKd.......",
    ".KWKKKKKKKKKWKKRRRRKKWWKd.......",
    ".KWWWWWWWWWWWWWKKKKWWWWKd.......",
    ".KWWWWWWWWWWWWWWWWWWWWWKd.......",
    ".KWWWWWWWWWWWWWWWWWWWWWKd.......",
    ".KKKKKKKKKKKKKKKKKKKKKKKd.......",
    "..ddddddddddddddddddddddd.......",
    "................................",
};
// clang-format on

static_assert(isWellFormedArt(PROGRAM_ICON, ICON_LEGEND) && PROGRAM_ICON[0].size() == ICON_SIZE,
              "the program icon is not 32x32 pixels of icon art");

IconResource drawProgramIcon() {
  const ArtGrid grid = decodeArt(PROGRAM_ICON, ICON_LEGEND);
  IconResource icon{{ICON_SIZE, ICON_SIZE, {}}, {}};
  for (uint8_t cell : grid.cells) {
    const bool clear = cell == ICON_TRANSPARENT;
    icon.picture.pixels.push_back(clear ? uint8_t{VGA_BLACK} : cell);
    icon.transparent.push_back(clear ? 1 : 0);
  }
  return icon;
}

} // namespace

const IconResource* findIconResource(std::string_view name) {
  // Drawn on first use and kept for the life of the program.
  static const IconResource programIcon = drawProgramIcon();
  return resourceNamesMatch(name, PROGRAM_NAME) ? &programIcon : nullptr;
}
