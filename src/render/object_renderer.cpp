#include "render/object_renderer.h"

#include <algorithm>
#include <vector>

#include "model/object_list.h"
#include "platform/gdi_raii.h"
#include "render/arrowhead.h"
#include "render/spline.h"
#include "render/text_font.h"
#include "render/text_lines.h"
#include "resources/pattern_bitmaps.h"

namespace {

// Styled outlines are one pixel wide whatever the record's width.
HPEN createOutlinePen(const DrawObject* obj) {
  int width = obj->penStyle == PS_SOLID ? obj->penWidth : 0;
  return CreatePen(obj->penStyle, width, obj->penColor);
}

// The fill of `obj`. A pattern's ink takes the fill colour through the
// context's text colour, so that is set here. A pattern index that names no
// bitmap fills nothing.
HBRUSH createFillBrush(HDC dc, const DrawObject* obj) {
  LOGBRUSH lb;
  lb.lbStyle = UINT(obj->brushStyle);
  lb.lbColor = obj->brushColor;
  lb.lbHatch = ULONG_PTR(obj->brushHatch);
  if (lb.lbStyle == BS_PATTERN) {
    HBITMAP bitmap = patternBitmap(obj->brushHatch);
    if (!bitmap)
      lb = LOGBRUSH{BS_HOLLOW, 0, 0};
    else {
      SetTextColor(dc, obj->brushColor);
      lb.lbHatch = reinterpret_cast<ULONG_PTR>(bitmap);
    }
  }
  return CreateBrushIndirect(&lb);
}

// Pen (and brush) that an object selects; deleted after the stock objects
// are back in the context.
class ObjectTools {
public:
  ObjectTools(HDC dc, HPEN pen, HBRUSH brush) : dc_(dc), pen_(pen), brush_(brush) {
    SelectObject(dc_, pen_ ? pen_ : GetStockObject(BLACK_PEN));
    if (brush_)
      SelectObject(dc_, brush_);
  }
  ~ObjectTools() {
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    if (brush_)
      SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    if (pen_)
      DeleteObject(pen_);
    if (brush_)
      DeleteObject(brush_);
  }
  ObjectTools(const ObjectTools&) = delete;
  ObjectTools& operator=(const ObjectTools&) = delete;

private:
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
};

const std::vector<POINT>& toPoints(const DrawObject* obj) {
  static std::vector<POINT> scratch; // reused: one thread, no reentry while filled
  scratch.resize(size_t(obj->pointCount > 0 ? obj->pointCount : 0));
  for (size_t i = 0; i < scratch.size(); ++i)
    scratch[i] = {obj->points()[i].x, obj->points()[i].y};
  return scratch;
}

// The drawing call of the kinds that use the outline pen and, if they fill,
// the fill brush.
void drawShape(HDC dc, const DrawObject* obj) {
  const Bounds16& b = obj->bounds;
  const Bounds16& e = obj->ellipse;
  switch (obj->kind) {
  case BOX:
    Rectangle(dc, b.left, b.top, b.right + 1, b.bottom + 1);
    break;
  case CRVBOX: {
    int corner = std::max((b.right - b.left) / 4, (b.bottom - b.top) / 4);
    RoundRect(dc, b.left, b.top, b.right + 1, b.bottom + 1, corner, corner);
    break;
  }
  case ELLIPSE:
    Ellipse(dc, b.left, b.top, b.right + 1, b.bottom + 1);
    break;
  case CURVE:
    Arc(dc, e.left, e.top, e.right + 1, e.bottom + 1, obj->startX, obj->startY, obj->endX,
        obj->endY);
    break;
  case SLICE:
    Chord(dc, e.left, e.top, e.right + 1, e.bottom + 1, obj->startX, obj->startY, obj->endX,
          obj->endY);
    break;
  case PIE:
    Pie(dc, e.left, e.top, e.right + 1, e.bottom + 1, obj->startX, obj->startY, obj->endX,
        obj->endY);
    break;
  case POLY: {
    const auto& pts = toPoints(obj);
    Polygon(dc, pts.data(), int(pts.size()));
    break;
  }
  case UNPOLY: {
    const auto& pts = toPoints(obj);
    Polyline(dc, pts.data(), int(pts.size()));
    break;
  }
  case SPLINE:
    drawSpline(dc, obj->points(), obj->pointCount);
    break;
  default:
    break;
  }
}

bool fills(int kind) { return kind != CURVE && kind != UNPOLY && kind != SPLINE; }

void drawOutlinedShape(HDC dc, const DrawObject* obj) {
  HBRUSH brush = fills(obj->kind) ? createFillBrush(dc, obj) : nullptr;
  ObjectTools tools(dc, createOutlinePen(obj), brush);
  // An arc leaves the background mode as the context has it.
  if (obj->kind != CURVE)
    SetBkMode(dc, obj->bkMode);
  drawShape(dc, obj);
}

// Arrowheads are drawn solid with the line's width and colour whatever the
// line's own style.
void drawLine(HDC dc, const DrawObject* obj) {
  GdiObjectHolder linePen(createOutlinePen(obj)); // deleted after `tools` puts the stock pen back
  SelectObject(dc, linePen ? linePen.get() : GetStockObject(BLACK_PEN));
  MoveTo(dc, obj->x1, obj->y1);
  LineTo(dc, obj->x2, obj->y2);

  LOGBRUSH solid{BS_SOLID, obj->penColor, 0};
  ObjectTools tools(dc, CreatePen(PS_SOLID, obj->penWidth, obj->penColor),
                    CreateBrushIndirect(&solid));
  POINT p1{obj->x1, obj->y1}, p2{obj->x2, obj->y2};
  bool forward = obj->x1 <= obj->x2; // p2 is the right end
  if (obj->arrowFlags & ARROW_RIGHT)
    forward ? drawArrowhead(dc, p2, p1, obj->arrowStyle)
            : drawArrowhead(dc, p1, p2, obj->arrowStyle);
  if (obj->arrowFlags & ARROW_LEFT)
    forward ? drawArrowhead(dc, p1, p2, obj->arrowStyle)
            : drawArrowhead(dc, p2, p1, obj->arrowStyle);
}

// Where the first line's reference point lies and how far each next line
// moves, by direction.
void drawText(HDC dc, const DrawObject* obj) {
  GdiObjectHolder font(
      createTextFont(obj->textFace, obj->textSize, obj->textStyle, obj->escapement));
  SelectObject(dc, font.get());
  SetBkMode(dc, obj->bkMode);
  SetTextColor(dc, obj->penColor);

  const Bounds16& b = obj->bounds;
  int lines = obj->lineCount > 0 ? obj->lineCount : 1;
  int x = b.left, y = b.top, dx = 0, dy = (b.bottom - b.top) / lines;
  switch (obj->escapement) {
  case 900:
    x = b.left, y = b.bottom, dx = (b.right - b.left) / lines, dy = 0;
    break;
  case 1800:
    x = b.right, y = b.bottom, dx = 0, dy = -((b.bottom - b.top) / lines);
    break;
  case 2700:
    x = b.right, y = b.top, dx = -((b.right - b.left) / lines), dy = 0;
    break;
  default: // 0, and the directions the editor never makes
    break;
  }
  forEachTextLine(obj, [&](const char* line, int length) {
    TextOut(dc, x, y, line, length);
    x += dx;
    y += dy;
  });

  SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

void drawOne(HDC dc, const DrawObject* obj, const RECT* visible) {
  switch (obj->kind) {
  case ABC:
    drawText(dc, obj);
    break;
  case LINE:
    drawLine(dc, obj);
    break;
  case GROUP:
    if (obj->child)
      drawObjects(dc, obj->child, Links::NEXT, visible);
    break;
  case BOX:
  case CRVBOX:
  case ELLIPSE:
  case CURVE:
  case SLICE:
  case PIE:
  case POLY:
  case UNPOLY:
  case SPLINE:
    drawOutlinedShape(dc, obj);
    break;
  default: // LIST_HEAD and codes that name no kind
    break;
  }
}

// Starts loading a record's first two cache lines (its fields) from memory. A
// drawing's records lie scattered over the heap, and a repaint visits thousands.
void prefetchRecord(const DrawObject* obj) {
  __builtin_prefetch(obj);
  __builtin_prefetch(reinterpret_cast<const char*>(obj) + 64);
}

} // namespace

void drawObject(HDC dc, const DrawObject* obj) { drawOne(dc, obj, nullptr); }

void drawObjects(HDC dc, const DrawObject* first, Links links, const RECT* visible) {
  for (const DrawObject* obj = first; obj;) {
    const DrawObject* following = links == Links::SEL_NEXT ? obj->selNext : obj->next;
    if (following)
      prefetchRecord(following); // while this one is drawn
    if (!visible || boundsTouchRect(obj, *visible))
      drawOne(dc, obj, visible);
    obj = following;
  }
}
