#include "render/grid.h"

#include "platform/gdi.h"

namespace {

// The smallest multiple of `step` (> 0) that is not less than `v`.
int firstMultipleFrom(int v, int step) {
  int q = v / step;
  return q * step < v ? (q + 1) * step : q * step;
}

} // namespace

void drawGrid(HDC dc, const ViewState& v, const DrawingSettings& g) {
  if (g.minorGridX <= 0 || g.minorGridY <= 0 || g.majorGridX <= 0 || g.majorGridY <= 0)
    return;
  int zoom = usableZoomFactor(v.zoomFactor);
  int top = v.scrollY * 4 / zoom, left = v.scrollX * 4 / zoom;
  int bottom = top + v.canvasHeight * 4 / zoom, right = left + v.canvasWidth * 4 / zoom;
  for (int y = firstMultipleFrom(top, g.minorGridY); y < bottom; y += g.minorGridY) {
    // Off the major rows only the major columns get a dot.
    int step = y % g.majorGridY == 0 ? g.minorGridX : g.majorGridX;
    for (int x = firstMultipleFrom(left, step); x < right; x += step)
      SetPixel(dc, x, y, RGB(0, 0, 0));
  }
}
