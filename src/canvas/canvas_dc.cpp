#include "canvas/canvas_dc.h"

#include "canvas/canvas_state.h"
#include "platform/window_paint.h"
#include "render/view_mapping.h"

CanvasDC::CanvasDC(HWND canvas, const ViewState& view) : window_(canvas), dc_(GetDC(canvas)) {
  if (dc_)
    setViewMapping(dc_, view);
}

CanvasDC::~CanvasDC() {
  if (dc_)
    ReleaseDC(window_, dc_);
}

MarkStyle selectionMarkStyle(const EditingState& s) {
  bool single = s.mouseState == ONE_SELECTED;
  return {single && s.editPoly != 0, single && s.extendCurve != 0};
}

void drawSelectionMarks(HDC dc, const EditingState& s, const DrawObject* first, MarkScope scope) {
  // Marks out of view would be clipped away: a selection of thousands of
  // objects all over a large drawing draws only those in view. The margin is
  // a pixel or more at every zoom.
  RECT area = visibleRect(s.view);
  area = {area.left - 4, area.top - 4, area.right + 4, area.bottom + 4};
  drawMarks(dc, first, scope, selectionMarkStyle(s), s.view.zoomFactor, &area);
}

void drawSelectionMarks(HWND canvas, const DrawObject* first, MarkScope scope) {
  const EditingState& s = editingOf(canvas);
  CanvasDC dc(canvas, s.view);
  if (dc.get())
    drawSelectionMarks(dc.get(), s, first, scope);
}
