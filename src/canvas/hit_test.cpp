/*
 * Decides what lies under a point of the canvas. hitObject first checks the object's box, widened
 * by PROBE_MARGIN; a text then counts as hit anywhere in that box, and a group is hit through its
 * child chain. Any other kind is drawn in black onto a monochrome bitmap, and the pixel under the
 * point is read. objectAt tries the drawing from its tail backwards, so the object drawn last
 * wins. Handles, vertices and arc ends are found by distance on each axis, within markHalfSize.
 */
#include "canvas/hit_test.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "model/object_list.h"
#include "platform/gdi.h"
#include "platform/gdi_raii.h"
#include "render/feedback.h"
#include "render/object_renderer.h"

namespace {

// The box pre-test and the probe bitmap widen the bounds by this much.
constexpr int PROBE_MARGIN = 4;

// The box is normalised first, so bounds stored with right < left still test correctly. For left
// 10 and right 20, x from 6 to 24 passes.
bool withinBox(const Bounds16& bounds, int x, int y) {
  RECT b = normalRect(bounds);
  return b.left - PROBE_MARGIN <= x && x <= b.right + PROBE_MARGIN && b.top - PROBE_MARGIN <= y &&
         y <= b.bottom + PROBE_MARGIN;
}

// Only these kinds get a solid fill for the probe, so a click inside them counts as a hit.
bool fillsWhenProbed(int kind) {
  return kind == BOX || kind == CRVBOX || kind == ELLIPSE || kind == SLICE || kind == PIE ||
         kind == POLY;
}

bool near(int cx, int cy, int x, int y, int h) {
  return std::abs(cx - x) <= h && std::abs(cy - y) <= h;
}

// The fields the probe changes, kept so that they go back exactly.
struct ProbeStyle {
  int16_t penStyle, penWidth;
  uint32_t penColor;
  int16_t brushStyle;
  uint32_t brushColor;
};

ProbeStyle saveStyle(const DrawObject* obj) {
  return {obj->penStyle, obj->penWidth, obj->penColor, obj->brushStyle, obj->brushColor};
}

void restoreStyle(DrawObject* obj, const ProbeStyle& s) {
  obj->penStyle = s.penStyle, obj->penWidth = s.penWidth, obj->penColor = s.penColor;
  obj->brushStyle = s.brushStyle, obj->brushColor = s.brushColor;
}

void setProbeStyle(DrawObject* obj, int zoomFactor) {
  // The division is integer, so the pen keeps a constant width on screen whatever the zoom.
  obj->penWidth = int16_t(32 / usableZoomFactor(zoomFactor));
  obj->penColor = RGB(0, 0, 0);
  obj->penStyle = PS_SOLID;
  // A hollow shape keeps its hollow brush, so only a click on its outline hits it.
  if (fillsWhenProbed(obj->kind) && obj->brushStyle != int(BS_HOLLOW)) {
    obj->brushStyle = int16_t(BS_SOLID);
    obj->brushColor = RGB(0, 0, 0);
  }
}

// Draws `obj` (already in the probe style) on a monochrome bitmap covering its
// widened bounds, one pixel per drawing unit, and reads the pixel at (x, y).
bool probePixelIsBlack(int x, int y, const DrawObject* obj) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc)
    return false;
  RECT b = normalRect(obj->bounds);
  // The bitmap's origin sits on a multiple of 8 so that brushes, laid from the
  // bitmap's pixel (0, 0), line up with the drawing's origin as on the canvas.
  int left = (b.left - PROBE_MARGIN) & ~7, top = (b.top - PROBE_MARGIN) & ~7;
  // The +1 includes the right and bottom edge pixels. With left 8 and right 20, the width is 20 +
  // 4 + 1 - 8 = 17.
  int width = b.right + PROBE_MARGIN + 1 - left, height = b.bottom + PROBE_MARGIN + 1 - top;
  GdiObjectHolder bitmap(CreateCompatibleBitmap(dc, width, height));
  bool black = false;
  if (bitmap) {
    SelectedObject selected(dc, bitmap.get());
    // With the window origin at (left, top), drawing units address the bitmap directly, so
    // GetPixel can take x and y unchanged.
    SetWindowOrg(dc, left, top);
    // The bitmap starts white, so only pixels the object paints read as black.
    PatBlt(dc, left, top, width, height, WHITENESS);
    drawObject(dc, obj);
    black = GetPixel(dc, x, y) == RGB(0, 0, 0);
  }
  DeleteDC(dc);
  return black;
}

} // namespace

bool probeObject(int x, int y, DrawObject* obj, int zoomFactor) {
  // The style is restored after the probe, so the object draws as before once this returns.
  ProbeStyle saved = saveStyle(obj);
  setProbeStyle(obj, zoomFactor);
  bool hit = probePixelIsBlack(x, y, obj);
  restoreStyle(obj, saved);
  return hit;
}

bool hitObject(DrawObject* obj, int x, int y, int zoomFactor) {
  if (isUnknownKind(obj->kind) || !withinBox(obj->bounds, x, y))
    return false;
  if (obj->kind == ABC)
    return true;
  if (obj->kind == GROUP)
    return hitSelection(obj->child, x, y, zoomFactor) != nullptr;
  return probeObject(x, y, obj, zoomFactor);
}

DrawObject* hitSelection(DrawObject* first, int x, int y, int zoomFactor) {
  for (DrawObject* obj = first; obj; obj = obj->selNext)
    if (hitObject(obj, x, y, zoomFactor))
      return obj;
  return nullptr;
}

DrawObject* objectAt(const Document& doc, int x, int y, int zoomFactor) {
  // The walk goes backwards so the object drawn on top is found first. It stops at the LIST_HEAD
  // node or at null.
  for (DrawObject* obj = doc.drawingTail; obj && obj->kind != LIST_HEAD; obj = obj->prev)
    if (hitObject(obj, x, y, zoomFactor))
      return obj;
  return nullptr;
}

int handleAt(const DrawObject* obj, int x, int y, int zoomFactor) {
  int left = obj->bounds.left, top = obj->bounds.top;
  int right = obj->bounds.right, bottom = obj->bounds.bottom;
  if (obj->kind == LINE) {
    left = std::min(obj->x1, obj->x2), right = std::max(obj->x1, obj->x2);
    top = std::min(obj->y1, obj->y2), bottom = std::max(obj->y1, obj->y2);
  }
  // The array order is what the return value encodes: index 0 gives 1 (top-left), and so on up to
  // 4 (top-right).
  const POINT corners[4] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
  int h = markHalfSize(zoomFactor);
  for (int i = 0; i < 4; ++i)
    if (near(corners[i].x, corners[i].y, x, y, h))
      return i + 1;
  return 0;
}

int vertexAt(const DrawObject* obj, int x, int y, int zoomFactor) {
  if (!isPointKind(obj->kind))
    return -1;
  int h = markHalfSize(zoomFactor);
  std::span<const Point16> points = obj->pointList();
  for (size_t i = 0; i < points.size(); ++i)
    if (near(points[i].x, points[i].y, x, y, h))
      return int(i);
  return -1;
}

int arcEndAt(const DrawObject* obj, int x, int y, int zoomFactor) {
  if (!isArcKind(obj->kind))
    return 0;
  int h = markHalfSize(zoomFactor);
  if (near(obj->startX, obj->startY, x, y, h))
    return 1;
  if (near(obj->endX, obj->endY, x, y, h))
    return 2;
  return 0;
}
