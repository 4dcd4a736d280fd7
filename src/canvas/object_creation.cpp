#include "canvas/object_creation.h"

#include <algorithm>
#include <cstring>

#include "canvas/canvas_dc.h"
#include "canvas/canvas_state.h"
#include "dialogs/notices.h"
#include "model/coord.h"
#include "model/object_list.h"
#include "platform/user.h"
#include "render/object_renderer.h"

namespace {

// Whether the gesture gave enough to make an object of `kind`.
bool hasInput(int kind, int x1, int y1, int x2, int y2, int count, const Point16* points,
              int textLength, const char* text) {
  if (kind == ABC)
    return text && textLength >= 2 && textLength <= UINT16_MAX;
  if (isPointKind(kind))
    return points && count >= 2;
  return kind >= LINE && kind <= PIE && (x1 != x2 || y1 != y2);
}

// The size newObject takes for `kind`: text bytes, point count, or nothing.
int recordSize(int kind, int count, int textLength) {
  if (kind == ABC)
    return textLength;
  return isPointKind(kind) ? count : 0;
}

void applyDefaultStyle(const EditingState& s, DrawObject* obj) {
  obj->penStyle = s.defaultPenStyle;
  obj->penWidth = s.defaultPenWidth;
  obj->penColor = s.defaultPenColor;
  obj->brushStyle = s.defaultBrushStyle;
  obj->brushHatch = s.defaultBrushHatch;
  obj->brushColor = s.defaultBrushColor;
  obj->bkMode = OPAQUE;
}

void fillText(const EditingState& s, DrawObject* obj, int x1, int y1, int x2, int y2, int lines,
              const char* text) {
  obj->textFace = s.textFace;
  obj->textSize = s.textSize;
  obj->textStyle = s.textStyle;
  obj->lineCount = static_cast<int16_t>(lines);
  obj->escapement = 0;
  // Up to the text's NUL; the record is zero-filled, so it stays terminated.
  size_t room = obj->textLength - 1u;
  std::memcpy(obj->text(), text, strnlen(text, room));
  obj->bounds = {clampCoord(x1), clampCoord(y1), clampCoord(x2), clampCoord(y2)};
}

void fillPoints(DrawObject* obj, const Point16* points) {
  std::copy_n(points, obj->pointCount, obj->points());
  updatePointBounds(obj);
}

// The kind's geometry from the gesture's first point (x1, y1) and last (x2, y2).
void fillShape(const EditingState& s, DrawObject* obj, int x1, int y1, int x2, int y2) {
  obj->bounds = {clampCoord(std::min(x1, x2)), clampCoord(std::min(y1, y2)),
                 clampCoord(std::max(x1, x2)), clampCoord(std::max(y1, y2))};
  if (obj->kind == LINE) {
    obj->x1 = clampCoord(x1);
    obj->y1 = clampCoord(y1);
    obj->x2 = clampCoord(x2);
    obj->y2 = clampCoord(y2);
    obj->arrowFlags = s.defaultArrowFlags;
    obj->arrowStyle = s.defaultArrowStyle;
    updateLineBounds(obj);
  } else if (isArcKind(obj->kind)) {
    obj->startX = clampCoord(x1);
    obj->startY = clampCoord(y1);
    obj->endX = clampCoord(x2);
    obj->endY = clampCoord(y2);
    obj->ellipse = newArcEllipse(x1, y1, x2, y2);
  }
}

// A one-shot tool has made its object: the pointer tool comes back and the new
// object is the only selected one, with its marks.
void selectNewObject(HWND window, EditingState& s, DrawObject* obj) {
  if (HWND pointerButton = s.paletteButtons[PTR])
    SendMessage(pointerButton, WM_LBUTTONDOWN, 0, 0);
  obj->selNext = nullptr;
  s.document.selectionHead = s.document.selectionTail = obj;
  s.mouseState = ONE_SELECTED;
  drawSelectionMarks(window, obj, MarkScope::ONE_OBJECT);
}

} // namespace

Bounds16 newArcEllipse(int x1, int y1, int x2, int y2) {
  int l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
  bool atLeft = x1 == l, atTop = y1 == t;
  int el = atTop ? l : 2 * l - r;
  int et = atLeft ? 2 * t - b : t;
  int er = atTop ? 2 * r - l : r;
  int eb = atLeft ? b : 2 * b - t;
  return {clampCoord(el), clampCoord(et), clampCoord(er), clampCoord(eb)};
}

void createObject(HWND window, int x1, int y1, int x2, int y2, int count, const Point16* points,
                  int textLength, const char* text) {
  EditingState& s = editingOf(window);
  int kind = s.currentTool;
  if (!hasInput(kind, x1, y1, x2, y2, count, points, textLength, text))
    return;
  DrawObject* obj = newObject(kind, recordSize(kind, count, textLength));
  if (!obj) {
    reportOutOfMemory(window);
    // Painted at once, so that a gesture that goes on can draw its band again
    // over the fresh picture.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    return;
  }
  appendToDrawing(s.document, obj);
  applyDefaultStyle(s, obj);
  if (kind == ABC)
    fillText(s, obj, x1, y1, x2, y2, count, text);
  else if (isPointKind(kind))
    fillPoints(obj, points);
  else
    fillShape(s, obj, x1, y1, x2, y2);

  if (CanvasDC dc(window, s.view); dc.get())
    drawObject(dc.get(), obj);
  s.mouseState = IDLE;
  if (s.toolOneShot)
    selectNewObject(window, s, obj);
}
