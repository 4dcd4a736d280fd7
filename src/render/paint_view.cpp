/*
 * Saves the context, sets the view mapping and draws the grid dots when shown, then the objects
 * culled to the view's visible rectangle. A null drawing head skips the objects.
 */
#include "render/paint_view.h"

#include "platform/gdi.h"
#include "platform/gdi_raii.h"
#include "render/grid.h"
#include "render/object_renderer.h"
#include "render/view_mapping.h"

void paintView(HDC dc, const Document& doc, const ViewState& view, GridDots grid) {
  SavedDC saved(dc);
  setViewMapping(dc, view);
  if (grid == GridDots::SHOWN)
    drawGrid(dc, view, doc.settings);
  if (doc.drawingHead) {
    RECT visible = visibleRect(view);
    drawObjects(dc, doc.drawingHead, Links::NEXT, &visible);
  }
}
