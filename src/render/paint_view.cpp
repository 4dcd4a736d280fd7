#include "render/paint_view.h"

#include "platform/gdi.h"
#include "render/grid.h"
#include "render/object_renderer.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

void paintView(HDC dc, bool withGrid) {
  int saved = SaveDC(dc);
  setViewMapping(dc);
  if (withGrid)
    drawGrid(dc);
  if (editorState.drawingHead)
    drawObjects(nullptr, editorState.drawingHead, true, false, true, dc);
  RestoreDC(dc, saved);
}
