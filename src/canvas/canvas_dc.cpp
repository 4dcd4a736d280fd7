/*
 * Provides a DC of the canvas, mapped like the view, for drawing outside WM_PAINT, and picks the
 * style of the selection marks. Vertex or arc-end marks appear only when one non-group object is
 * selected and editPoly or extendCurve is set.
 */
#include "canvas/canvas_dc.h"

#include "canvas/canvas_state.h"
#include "platform/window_paint.h"
#include "render/view_mapping.h"

// The mapping is set only when GetDC succeeded, and the destructor releases only a DC that was
// obtained.
CanvasDC::CanvasDC(HWND canvas, const ViewState& view) : window_(canvas), dc_(GetDC(canvas)) {
  if (dc_)
    setViewMapping(dc_, view);
}

CanvasDC::~CanvasDC() {
  if (dc_)
    ReleaseDC(window_, dc_);
}

MarkStyle selectionMarkStyle(const EditingState& s) {
  bool single = false;
  switch (s.mouseState) {
  case ONE_SELECTED:
    single = true;
    break;
  case IDLE:
  case MANY_SELECTED:
    break;
  default: {
    // A gesture: the marks keep the style of the selection it began in, also
    // where a scroll repaints them meanwhile.
    const DrawObject* head = s.document.selectionHead;
    single = head && head == s.document.selectionTail && head->kind != GROUP;
    break;
  }
  }
  // ONE_SELECTED with editPoly 1 and extendCurve 0 gives {true, false}, and MANY_SELECTED gives
  // {false, false}.
  return {single && s.editPoly != 0, single && s.extendCurve != 0};
}

void drawSelectionMarks(HDC dc, const EditingState& s, const DrawObject* first, MarkScope scope) {
  // Marks outside this rectangle are skipped.
  RECT visible = visibleRect(s.view);
  drawMarks(dc, first, scope, selectionMarkStyle(s), s.view.zoomFactor, &visible);
}

void drawSelectionMarks(HWND canvas, const DrawObject* first, MarkScope scope) {
  const EditingState& s = editingOf(canvas);
  CanvasDC dc(canvas, s.view);
  if (dc.get())
    drawSelectionMarks(dc.get(), s, first, scope);
}
