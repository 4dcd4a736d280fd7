/*
 * Sizes a view to the whole drawing at the zoom and paints it into a new raster context.
 */
#include "render/drawing_raster.h"

#include "platform/gdi.h"

HDC paintDrawingRaster(const Document& doc, int zoomFactor, GridDots grid) {
  if (!isZoomFactor(zoomFactor))
    return nullptr;
  ViewState view;
  view.zoomFactor = int16_t(zoomFactor);
  // Zoom 4 is full size: an 800-unit width at zoom 2 gives 400 pixels.
  int width = doc.settings.drawingWidth * zoomFactor / 4;
  int height = doc.settings.drawingHeight * zoomFactor / 4;
  if (width <= 0 || height <= 0)
    return nullptr;
  view.canvasWidth = int16_t(width);
  view.canvasHeight = int16_t(height);
  HDC dc = createRasterDC(width, height);
  if (!dc)
    return nullptr;
  paintView(dc, doc, view, grid);
  return dc;
}
