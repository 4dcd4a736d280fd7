// Draws drawing objects on any device context: the canvas, the hit-test probe,
// the clipboard picture, the library window, the printer and exported files,
// all from the record's fields alone so that every output looks the same.
// `dc` is used as its caller mapped it. The objects stay owned by their lists
// and are not changed. The context's text colour and background mode are left
// as the last object set them. Pattern fills use the loaded pattern bitmaps
// (resources/pattern_bitmaps); without them such fills draw nothing.
#pragma once

#include "model/draw_object.h"
#include "model/object_list.h"
#include "platform/gdi.h"

// Draws `obj` (a group with its children); a LIST_HEAD draws nothing.
void drawObject(HDC dc, const DrawObject* obj);

// Draws `first` and every object after it through `links`; a LIST_HEAD draws
// nothing, so the whole drawing is drawObjects(dc, drawingHead, Links::NEXT).
// With `visible`, objects whose bounds do not touch it are skipped (a group
// as a whole, and the children of a group that is drawn).
void drawObjects(HDC dc, const DrawObject* first, Links links, const RECT* visible = nullptr);
