// Draws drawing objects on any device context: the canvas, the hit-test probe,
// the clipboard picture, the library window, the printer and exported files,
// all from the record's fields alone so that every output looks the same.
#pragma once

#include "model/draw_object.h"
#include "platform/gdi.h"

// Draws `first` and, with `wholeChain`, every object after it through
// `selNext` (`viaSelection`) or `next`; a LIST_HEAD draws nothing, so the
// whole drawing is drawObjects(..., drawingHead, true, false, ...). With
// `cull`, objects outside visibleRect() are skipped (a group as a whole).
// `dc` is used as its caller mapped it; when it is null a context of `window`
// is opened, given the view mapping and released at the end. The objects stay
// owned by their lists and are not changed. The context's text colour and
// background mode are left as the last object set them.
void drawObjects(HWND window, const DrawObject* first, bool wholeChain, bool viaSelection,
                 bool cull, HDC dc);
