/*
 * Keeps the ten fill-pattern bitmaps in a file-level table. The table is filled from FILL_PATTERNS
 * and handed out by index.
 */
#include "resources/pattern_bitmaps.h"

#include "platform/gdi.h"
#include "resources/fill_patterns.h"

namespace {

HBITMAP bitmaps[FILL_PATTERN_COUNT] = {};

} // namespace

bool loadPatternBitmaps() {
  // Clearing first means a second load does not leave the earlier bitmaps behind.
  deletePatternBitmaps();
  for (int i = 0; i < FILL_PATTERN_COUNT; ++i) {
    // Monochrome bitmap rows are padded to 16 bits.
    uint8_t rows[16] = {};
    for (int y = 0; y < 8; ++y)
      rows[2 * y] = FILL_PATTERNS[i][y];
    bitmaps[i] = CreateBitmap(8, 8, 1, 1, rows);
    if (!bitmaps[i]) {
      deletePatternBitmaps();
      return false;
    }
  }
  return true;
}

void deletePatternBitmaps() {
  for (HBITMAP& bitmap : bitmaps) {
    if (bitmap)
      DeleteObject(bitmap);
    bitmap = nullptr;
  }
}

HBITMAP patternBitmap(int index) {
  return index >= 0 && index < FILL_PATTERN_COUNT ? bitmaps[index] : nullptr;
}
