/*
 * Converts between drawing units and canvas pixels for one ViewState. toDevice and toUnits scale
 * by zoomFactor / 4 through usableZoomFactor, the public functions add or remove the scroll, and
 * setViewMapping gives GDI the same scale as extents.
 */
#include "render/view_mapping.h"

#include "platform/gdi.h"

namespace {

int zoom(const ViewState& view) { return usableZoomFactor(view.zoomFactor); }

// Multiplying before dividing keeps more precision: 3 units at factor 2 give 6 / 4 = 1 pixel.
int toDevice(const ViewState& view, int units) { return units * zoom(view) / 4; }
int toUnits(const ViewState& view, int pixels) { return pixels * 4 / zoom(view); }

} // namespace

ViewExtents viewExtents(int zoomFactor) {
  zoomFactor = usableZoomFactor(zoomFactor);
  // Examples: factor 1 (25 %) gives window 4 and viewport 1, factor 2 gives 2 and 1, and factor 16
  // gives 1 and 4.
  if (zoomFactor <= 4)
    return {4 / zoomFactor, 1};
  return {1, zoomFactor / 4};
}

POINT toDrawingPoint(const ViewState& view, int deviceX, int deviceY) {
  return {toUnits(view, deviceX + view.scrollX), toUnits(view, deviceY + view.scrollY)};
}

RECT toClientRect(const ViewState& view, const RECT& r) {
  int sx = view.scrollX, sy = view.scrollY;
  return {toDevice(view, r.left) - 4 - sx, toDevice(view, r.top) - 4 - sy,
          toDevice(view, r.right) + 8 - sx, toDevice(view, r.bottom) + 8 - sy};
}

RECT visibleRect(const ViewState& view) {
  return {toUnits(view, view.scrollX), toUnits(view, view.scrollY),
          toUnits(view, view.scrollX + view.canvasWidth - 1),
          toUnits(view, view.scrollY + view.canvasHeight - 1)};
}

void setViewMapping(HDC dc, const ViewState& view) {
  ViewExtents e = viewExtents(view.zoomFactor);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, e.windowExt, e.windowExt);
  SetViewportExt(dc, e.viewportExt, e.viewportExt);
  SetViewportOrg(dc, -view.scrollX, -view.scrollY);
  // Only the low three bits are kept, which is enough to keep an 8-pixel pattern in step with the
  // scroll.
  SetBrushOrg(dc, -view.scrollX & 7, -view.scrollY & 7);
}
