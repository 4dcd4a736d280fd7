/*
 * Keeps each canvas's state in its window's user data. attachCanvas allocates it along with two
 * pens, canvasOf reads it back, and detachCanvas clears it and frees it. The null brush is a stock
 * object, so it is never deleted.
 */
#include "canvas/canvas_state.h"

#include "platform/gdi.h"
#include "platform/window.h"

Canvas& attachCanvas(HWND window, EditingState& editing) {
  auto* canvas = new Canvas{window, editing, {}};
  CanvasState& g = canvas->gesture;
  g.nullBrush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  g.dotPen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
  g.dashDotPen = CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0));
  SetWindowUserData(window, reinterpret_cast<LPARAM>(canvas));
  return *canvas;
}

void detachCanvas(HWND window) {
  auto* canvas = reinterpret_cast<Canvas*>(GetWindowUserData(window));
  if (!canvas)
    return;
  // Clearing the pointer first means a second detachCanvas returns at the null check.
  SetWindowUserData(window, 0);
  DeleteObject(canvas->gesture.dotPen);
  DeleteObject(canvas->gesture.dashDotPen);
  delete canvas;
}

// The pointer is not checked, so this must only be called between attachCanvas and detachCanvas.
Canvas& canvasOf(HWND window) { return *reinterpret_cast<Canvas*>(GetWindowUserData(window)); }

EditingState& editingOf(HWND window) { return canvasOf(window).s; }
