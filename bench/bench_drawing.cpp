/*
 * Builds the benchmarks' random drawing from a seeded std::mt19937, so a given seed and count
 * always give the same objects. makeBenchDrawing makes every fiftieth top-level object a group of
 * generated children and the rest single objects from Generator::object, chaining them by next and
 * prev after a LIST_HEAD. Any failed allocation frees everything made so far.
 * writeBenchDrawingFile builds such a drawing, writes it and frees it.
 */
#include "bench_drawing.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "platform/gdi_types.h"

namespace {

// Every choice comes from the one engine in call order, so the order of the calls fixes the
// drawing.
class Generator {
public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  // Both ends are inclusive: range(0, 3) yields 0, 1, 2 or 3.
  int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  COLORREF colour() { return RGB(range(0, 255), range(0, 255), range(0, 255)); }

  // One non-group object of a random kind near (x, y).
  DrawObject* object(int x, int y) {
    static constexpr int16_t KINDS[] = {ABC,   LINE, BOX,  CRVBOX, ELLIPSE, CURVE,
                                        SLICE, PIE,  POLY, UNPOLY, SPLINE};
    // The eleven entries are indexed 0 to 10, so each kind is equally likely.
    int kind = KINDS[range(0, 10)];
    DrawObject* obj = nullptr;
    if (kind == ABC)
      obj = text(x, y);
    else if (isPointKind(kind))
      obj = points(kind, x, y);
    else {
      obj = newObject(kind, 0);
      if (!obj)
        return nullptr;
      shape(obj, x, y);
    }
    if (obj)
      style(obj);
    return obj;
  }

private:
  void style(DrawObject* obj) {
    // Six draws in ten give PS_SOLID; otherwise the style value is drawn from 1 to 5.
    obj->penStyle = int16_t(range(0, 9) < 6 ? PS_SOLID : range(1, 5));
    obj->penWidth = int16_t(range(0, 3));
    obj->penColor = colour();
    // The 18 fills: solid, hollow, six hatches, ten patterns.
    int fill = range(0, 17);
    obj->brushStyle = int16_t(fill == 0   ? BS_SOLID
                              : fill == 1 ? BS_HOLLOW
                              : fill < 8  ? BS_HATCHED
                                          : BS_PATTERN);
    // The index within the fill's group: fill 5 gives BS_HATCHED with hatch 3, fill 12 gives
    // BS_PATTERN with index 4, and solid and hollow keep 0.
    obj->brushHatch = int16_t(fill < 2 ? 0 : fill < 8 ? fill - 2 : fill - 8);
    obj->brushColor = colour();
    // Any draw but 0 gives OPAQUE, so three objects in four are opaque.
    obj->bkMode = int16_t(range(0, 3) ? OPAQUE : TRANSPARENT);
  }

  void shape(DrawObject* obj, int x, int y) {
    int w = range(4, 60), h = range(4, 60);
    obj->bounds = {int16_t(x), int16_t(y), int16_t(x + w), int16_t(y + h)};
    if (obj->kind == LINE) {
      obj->x1 = int16_t(x), obj->y1 = int16_t(y), obj->x2 = int16_t(x + w),
      obj->y2 = int16_t(y + range(-h, h));
      obj->arrowFlags = int16_t(range(0, 3)), obj->arrowStyle = int16_t(range(0, 5));
      // Called once both endpoints are set; y2 can fall anywhere from y - h to y + h, outside the
      // box given above.
      updateLineBounds(obj);
    } else if (isArcKind(obj->kind)) {
      // A quarter of the ellipse centred at (x, y + h), from its top to its right.
      obj->ellipse = {int16_t(x - w), int16_t(y), int16_t(x + w), int16_t(y + 2 * h)};
      obj->startX = int16_t(x + w), obj->startY = int16_t(y + h);
      obj->endX = int16_t(x), obj->endY = int16_t(y);
      obj->bounds = {int16_t(x), int16_t(y), int16_t(x + w), int16_t(y + h)};
    }
  }

  DrawObject* points(int kind, int x, int y) {
    // Two to eight vertices, each up to 60 units right of and below (x, y); the bounds come from
    // them afterwards.
    int n = range(2, 8);
    DrawObject* obj = newObject(kind, n);
    if (!obj)
      return nullptr;
    for (int i = 0; i < n; ++i)
      obj->points()[i] = {int16_t(x + range(0, 60)), int16_t(y + range(0, 60))};
    updatePointBounds(obj);
    return obj;
  }

  DrawObject* text(int x, int y) {
    static const char* const TEXTS[] = {"Quillora", "Hello\r\nworld", "abc", "Text 123"};
    int which = range(0, 3);
    const char* s = TEXTS[which];
    DrawObject* obj = newObject(ABC, int(std::strlen(s)) + 1);
    if (!obj)
      return nullptr;
    std::memcpy(obj->text(), s, std::strlen(s));
    obj->lineCount = int16_t(which == 1 ? 2 : 1);
    static constexpr int16_t FACES[] = {60, 61, 62, 63, 64};
    obj->textFace = FACES[range(0, 4)];
    obj->textSize = int16_t(range(10, 24));
    obj->textStyle = int16_t(range(70, 73));
    obj->escapement = int16_t(900 * range(0, 3));
    // For "Hello\r\nworld" at size 20, along is 12 * 20 / 2 = 120 and across is 20 * 2 = 40; at
    // escapement 900 or 2700 they swap, giving a box 40 wide and 120 tall.
    int along = int(std::strlen(s)) * obj->textSize / 2, across = obj->textSize * obj->lineCount;
    bool turned = obj->escapement == 900 || obj->escapement == 2700;
    obj->bounds = {int16_t(x), int16_t(y), int16_t(x + (turned ? across : along)),
                   int16_t(y + (turned ? along : across))};
    return obj;
  }

  std::mt19937 rng_;
};

void link(DrawObject* pred, DrawObject* obj) { pred->next = obj, obj->prev = pred; }

} // namespace

DrawObject* makeBenchDrawing(int count, unsigned seed) {
  Generator gen(seed);
  DrawObject* head = newObject(LIST_HEAD, 0);
  DrawObject* tail = head;
  for (int i = 0; head && i < count; ++i) {
    // At least 80 units in from the right and bottom edges, so most objects stay on the drawing.
    int x = gen.range(0, BENCH_DRAWING_WIDTH - 80), y = gen.range(0, BENCH_DRAWING_HEIGHT - 80);
    DrawObject* obj = nullptr;
    // Objects 0, 50, 100 and so on: 200 groups in 10,000 objects.
    if (i % 50 == 0) {
      // A group of three to five children, linked by next and selNext.
      obj = newObject(GROUP, 0);
      DrawObject* last = nullptr;
      // Children sit up to 20 units from the group's corner, the first hung on obj->child; a
      // failed child ends the loop, and the group keeps the children made so far.
      for (int c = gen.range(3, 5); obj && c > 0; --c) {
        DrawObject* child = gen.object(x + gen.range(0, 20), y + gen.range(0, 20));
        if (!child)
          break;
        if (last)
          link(last, child), last->selNext = child;
        else
          obj->child = child;
        last = child;
      }
      if (obj)
        updateGroupBounds(obj);
    } else {
      obj = gen.object(x, y);
    }
    if (!obj) {
      freeObjects(head, Links::NEXT);
      return nullptr;
    }
    link(tail, obj);
    tail = obj;
  }
  return head;
}

bool writeBenchDrawingFile(const char* path, int count) {
  DrawObject* head = makeBenchDrawing(count);
  if (!head)
    return false;
  DrawingSettings settings;
  settings.drawingWidth = BENCH_DRAWING_WIDTH;
  settings.drawingHeight = BENCH_DRAWING_HEIGHT;
  // Only the objects after the LIST_HEAD are written; the list is freed whether or not the write
  // succeeded.
  const bool written = writeDrawingFile(path, settings, head->next).ok();
  freeObjects(head, Links::NEXT);
  return written;
}
