#include "render/view_mapping.h"

#include "platform/gdi.h"
#include "shell/editor_state.h"

namespace {

// A zero zoom would divide by zero; the menus only ever set 1, 2, 4, 8, 16.
int zoom() { return editorState.zoomFactor > 0 ? editorState.zoomFactor : 4; }

int toDevice(int units) { return units * zoom() / 4; }
int toUnits(int pixels) { return pixels * 4 / zoom(); }

} // namespace

ViewExtents viewExtents(int zoomFactor) {
  if (zoomFactor <= 0)
    zoomFactor = 4;
  if (zoomFactor <= 4)
    return {4 / zoomFactor, 1};
  return {1, zoomFactor / 4};
}

POINT toDrawingPoint(int deviceX, int deviceY) {
  return {toUnits(deviceX + editorState.scrollX), toUnits(deviceY + editorState.scrollY)};
}

RECT toClientRect(const RECT& r) {
  int sx = editorState.scrollX, sy = editorState.scrollY;
  return {toDevice(r.left) - 4 - sx, toDevice(r.top) - 4 - sy, toDevice(r.right) + 8 - sx,
          toDevice(r.bottom) + 8 - sy};
}

RECT visibleRect() {
  const EditorState& s = editorState;
  return {toUnits(s.scrollX), toUnits(s.scrollY), toUnits(s.scrollX + s.canvasWidth - 1),
          toUnits(s.scrollY + s.canvasHeight - 1)};
}

void setViewMapping(HDC dc) {
  ViewExtents e = viewExtents(editorState.zoomFactor);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, e.windowExt, e.windowExt);
  SetViewportExt(dc, e.viewportExt, e.viewportExt);
  SetViewportOrg(dc, -editorState.scrollX, -editorState.scrollY);
}
