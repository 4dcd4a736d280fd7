// Bitmap resources as GDI bitmaps, as LoadBitmap gives them on Windows.
#pragma once

#include "platform/gdi_types.h"

// A colour bitmap of the bitmap resource `name` (letter case does not matter),
// owned by the caller (DeleteObject); null when there is no such resource or
// the GDI refuses it.
HBITMAP loadBitmapResource(const char* name);
