// Drawing straight onto the canvas, outside painting: a DC of the canvas in
// the view mapping, and the selection marks in the style the canvas's state
// gives them.
#pragma once

#include "canvas/editing_state.h"
#include "model/draw_object.h"
#include "platform/gdi_types.h"
#include "render/feedback.h"

// A DC of the canvas window in the view mapping of `view`, released at the end
// of the scope. get() is null when no DC could be had.
class CanvasDC {
public:
  CanvasDC(HWND canvas, const ViewState& view);
  ~CanvasDC();
  CanvasDC(const CanvasDC&) = delete;
  CanvasDC& operator=(const CanvasDC&) = delete;
  HDC get() const { return dc_; }

private:
  HWND window_;
  HDC dc_;
};

// The marks' style for the selection in `s`: a single selected object shows
// its vertices (editPoly) or arc ends (extendCurve), during a gesture on it too.
MarkStyle selectionMarkStyle(const EditingState& s);

// The marks of `first` (and the selection after it, for WHOLE_CHAIN) in the
// style and at the zoom of the canvas's state, on a mapped `dc` or straight
// on the canvas window; marks out of the view are skipped.
void drawSelectionMarks(HDC dc, const EditingState& s, const DrawObject* first, MarkScope scope);
void drawSelectionMarks(HWND canvas, const DrawObject* first, MarkScope scope);
