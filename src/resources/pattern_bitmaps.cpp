#include "resources/pattern_bitmaps.h"

#include "platform/gdi.h"
#include "resources/fill_patterns.h"
#include "shell/editor_state.h"

bool loadPatternBitmaps() {
  deletePatternBitmaps();
  for (int i = 0; i < FILL_PATTERN_COUNT; ++i) {
    // Monochrome bitmap rows are padded to 16 bits.
    uint8_t rows[16] = {};
    for (int y = 0; y < 8; ++y)
      rows[2 * y] = FILL_PATTERNS[i][y];
    editorState.patternBitmaps[i] = CreateBitmap(8, 8, 1, 1, rows);
    if (!editorState.patternBitmaps[i]) {
      deletePatternBitmaps();
      return false;
    }
  }
  return true;
}

void deletePatternBitmaps() {
  for (HBITMAP& bitmap : editorState.patternBitmaps) {
    if (bitmap)
      DeleteObject(bitmap);
    bitmap = nullptr;
  }
}
