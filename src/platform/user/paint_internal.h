// Update regions and surfaces, for the rest of the window system. Platform code only.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

#include "platform/user/window_record.h"

namespace user {

// The first visible window, parents before children and top-level windows in
// creation order, that has something to paint; only `filter` when it is not null.
HWND findWindowToPaint(HWND filter);
// After WM_PAINT was dispatched: a region the procedure left invalid is validated.
void validateAfterUnhandledPaint(HWND window);

// Adds `region` (client coordinates) to the update region, clipped to the client area.
void invalidateRegion(WindowRecord* rec, const QRegion& region, bool erase);

// Fits the surface to the client area after the window's size or place changed: it
// keeps the whole client area, or of a window larger than the screens (screenBound)
// a screen-sized part around what can be seen through its parents. What it kept stays,
// the rest is white. Invalidates what needs painting: everything with CS_HREDRAW
// (width changed) or CS_VREDRAW (height changed), else the newly uncovered parts;
// nothing when `redraw` is false, except parts of the client area the surface did not
// keep before, which have nothing to show. The children's surfaces follow.
void updateSurface(WindowRecord* rec, bool redraw);
// Where the surface's pixels lie in the client area (client coordinates); empty
// without a surface.
QRect surfaceRect(const WindowRecord* rec);

// Shows what was drawn on the surface.
void showSurface(WindowRecord* rec);

// Lets GetDC and ReleaseDC (in the graphics half) reach the windows' surfaces.
void installWindowSurfaces();

} // namespace user
