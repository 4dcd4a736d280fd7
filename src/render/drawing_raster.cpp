#include "render/drawing_raster.h"

#include "platform/gdi.h"
#include "render/paint_view.h"
#include "shell/editor_state.h"

namespace {

bool isZoomFactor(int zoom) {
  return zoom == 1 || zoom == 2 || zoom == 4 || zoom == 8 || zoom == 16;
}

} // namespace

HDC paintDrawingRaster(int zoomFactor, bool withGrid) {
  if (!isZoomFactor(zoomFactor))
    return nullptr;
  EditorState& s = editorState;
  int width = s.settings.drawingWidth * zoomFactor / 4;
  int height = s.settings.drawingHeight * zoomFactor / 4;
  if (width <= 0 || height <= 0)
    return nullptr;
  HDC dc = createRasterDC(width, height);
  if (!dc)
    return nullptr;

  const int16_t zoom = s.zoomFactor, scrollX = s.scrollX, scrollY = s.scrollY;
  const int16_t canvasWidth = s.canvasWidth, canvasHeight = s.canvasHeight;
  s.zoomFactor = int16_t(zoomFactor);
  s.scrollX = s.scrollY = 0;
  s.canvasWidth = int16_t(width), s.canvasHeight = int16_t(height);
  paintView(dc, withGrid);
  s.zoomFactor = zoom, s.scrollX = scrollX, s.scrollY = scrollY;
  s.canvasWidth = canvasWidth, s.canvasHeight = canvasHeight;
  return dc;
}
