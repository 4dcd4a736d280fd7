// The ten fill pattern bitmaps FILL1..FILL10 as GDI bitmaps: loaded once by the
// program (and by qlrtool) and shared by everything that draws objects.
#pragma once

#include "platform/gdi_types.h"

// Creates the ten bitmaps, which this table then owns. Returns false (with none
// left created) when the GDI refuses one.
bool loadPatternBitmaps();

// Deletes the bitmaps. Harmless when none are loaded.
void deletePatternBitmaps();

// The bitmap of pattern `index` (0..9), or null when not loaded or out of range.
HBITMAP patternBitmap(int index);
