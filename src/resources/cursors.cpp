/*
 * Turns the cursor pictures, drawn as character art, into AND and XOR masks. CURSORS pairs each
 * picture with its resource name and hot spot, and a static_assert checks every picture against
 * the legend and the 32-pixel width at compile time. findCursorResource encodes all of them on its
 * first call, keeps them in a function-local static vector and returns pointers into it, matching
 * names without regard to letter case.
 */
#include <vector>

#include "resources/ascii_art.h"
#include "resources/cursor_resource.h"
#include "resources/resource_name.h"

namespace {

// '.' transparent, '#' black, 'o' white, '~' the screen inverted.
constexpr std::string_view CURSOR_LEGEND = ".#o~";
// These values are the legend's character positions, so decodeArt's cells compare directly with
// them. Reordering CURSOR_LEGEND without reordering them would change every cursor.
enum CursorArtPixel : uint8_t { ART_TRANSPARENT, ART_BLACK, ART_WHITE, ART_INVERTED };

// clang-format off
// An open hand, fingers up and thumb to the right; the pointer is the tip of
// the index finger.
constexpr std::string_view MOVE_HAND[CURSOR_SIZE] = {
    "................................",
    ".................###............",
    ".............####ooo####........",
    "............#ooo#ooo#ooo#.......",
    "............#ooo#ooo#ooo#.......",
    ".........####ooo#ooo#ooo#.......",
    "........#ooo#ooo#ooo#ooo#.......",
    "........#ooo#ooo#ooo#ooo#.......",
    "........#ooo#ooo#ooo#ooo#.......",
    "........#ooo#ooo#ooo#ooo#.......",
    "........#ooo#ooo#ooo#ooo#..###..",
    "........#ooo#ooo#ooo#ooo#.#ooo#.",
    "........#ooooooooooooooo#.#ooo#.",
    "........#oooooooooooooooo#ooo#..",
    "........#oooooooooooooooo#ooo#..",
    "........#ooooooooooooooo#ooo#...",
    "........#ooooooooooooooo#ooo#...",
    "........#oooooooooooooooooo#....",
    "........#oooooooooooooooooo#....",
    "........#ooooooooooooooooo#.....",
    "........#oooooooooooooooo#......",
    "........#ooooooooooooooo#.......",
    "........#ooooooooooooooo#.......",
    "........#ooooooooooooooo#.......",
    "........#ooooooooooooooo#.......",
    ".........#ooooooooooooo#........",
    "..........#ooooooooooo#.........",
    "..........#############.........",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A hand pointing left; the pointer is the tip of the index finger.
constexpr std::string_view STRETCH_HAND[CURSOR_SIZE] = {
    "................................",
    "................................",
    "................................",
    ".........############...........",
    "........#oooooooooooo#####......",
    "........#ooooooooooooooooo#.....",
    "........#ooooooooooooooooo######",
    ".################ooooooooo#oooo#",
    "#ooooooooooooooooooooooooo#oooo#",
    "#ooooooooooooooooooooooooo#oooo#",
    "#ooooooooooooooooooooooooo#oooo#",
    ".################ooooooooo#oooo#",
    ".........#oooooooooooooooo#oooo#",
    ".........#oooooooooooooooo#oooo#",
    "..........#######ooooooooo#oooo#",
    "..........#ooooooooooooooo#oooo#",
    "..........#ooooooooooooooo#oooo#",
    "...........######ooooooooo#oooo#",
    "...........#oooooooooooooo#oooo#",
    "...........#oooooooooooooo#oooo#",
    "............#####ooooooooo######",
    "............#ooooooooooooo#.....",
    ".............#############......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A thin black cross centred on the pointer, in a white outline so that it
// shows over black fills too.
constexpr std::string_view CROSS[CURSOR_SIZE] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..............ooo...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "....ooooooooooo#ooooooooooo.....",
    "....o#####################o.....",
    "....ooooooooooo#ooooooooooo.....",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............o#o...............",
    "..............ooo...............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

struct CursorArt {
  // Compared through resourceNamesMatch, so the letter case of a lookup does not matter.
  std::string_view name;
  // Column and row of the pointer pixel, counted from the picture's top-left.
  int hotX, hotY;
  // A fixed extent of 32 rows, so a picture with another row count does not bind here and the
  // build fails.
  std::span<const std::string_view, CURSOR_SIZE> rows;
};

// Example: STRETCH_HAND's hot spot (0, 9) is the leftmost '#' of row 9, the fingertip of the
// left-pointing hand.
constexpr CursorArt CURSORS[] = {
    {"MOVE_HAND", 22, 2, MOVE_HAND},
    {"STRETCH_HAND", 0, 9, STRETCH_HAND},
    {"CROSS_CUR", 15, 15, CROSS},
};

// consteval forces the check to run at compile time. isWellFormedArt only checks that the rows
// agree with the first, so the extra size test pins the width to 32 columns.
consteval bool allCursorsWellFormed() {
  for (const CursorArt& art : CURSORS)
    if (!isWellFormedArt(art.rows, CURSOR_LEGEND) || art.rows[0].size() != CURSOR_SIZE)
      return false;
  return true;
}
static_assert(allCursorsWellFormed(), "a cursor row is not 32 pixels of cursor art");

// Transparent and inverted pixels set the AND bit, and white and inverted pixels set the XOR bit.
// Black leaves both bits zero, as the masks start zeroed.
CursorResource encodeCursor(const CursorArt& art) {
  const ArtGrid grid = decodeArt(art.rows, CURSOR_LEGEND);
  CursorResource cursor;
  cursor.hotX = art.hotX;
  cursor.hotY = art.hotY;
  for (int y = 0; y < CURSOR_SIZE; ++y) {
    for (int x = 0; x < CURSOR_SIZE; ++x) {
      const uint8_t pixel = grid.at(x, y);
      // Example: pixel (9, 0) is byte 0 * 4 + 1 = 1, bit 0x80 >> 1 = 0x40.
      const CursorMaskBit at = cursorMaskBit(x, y);
      if (pixel == ART_TRANSPARENT || pixel == ART_INVERTED)
        cursor.andMask[at.byte] |= at.bit;
      if (pixel == ART_WHITE || pixel == ART_INVERTED)
        cursor.xorMask[at.byte] |= at.bit;
    }
  }
  return cursor;
}

struct NamedCursor {
  std::string_view name;
  CursorResource cursor;
};

// One entry per CURSORS element, in the same order, so lookups scan in table order.
std::vector<NamedCursor> encodeAllCursors() {
  std::vector<NamedCursor> all;
  for (const CursorArt& art : CURSORS)
    all.push_back({art.name, encodeCursor(art)});
  return all;
}

} // namespace

const CursorResource* findCursorResource(std::string_view name) {
  // Encoded on first use and kept for the life of the program.
  static const std::vector<NamedCursor> cursors = encodeAllCursors();
  for (const NamedCursor& entry : cursors)
    if (resourceNamesMatch(entry.name, name))
      return &entry.cursor;
  // Null for a name that matches no cursor.
  return nullptr;
}
