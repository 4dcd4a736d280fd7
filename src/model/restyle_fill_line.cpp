#include "model/restyle_fill_line.h"

#include <algorithm>

#include "model/object_list.h"

namespace {

// Collects the repaint area. A flat rectangle (a horizontal line of width 0)
// still counts: it has pixels to repaint.
struct AreaCollector {
  StyleChange& result;
  bool any = false;

  void add(const DrawObject* obj) { add(obj, obj->penWidth); }
  void add(const DrawObject* obj, int penWidth) {
    int half = penWidth / 2;
    RECT b = normalRect(obj->bounds);
    RECT r = {b.left - half, b.top - half, b.right + half, b.bottom + half};
    RECT& a = result.area;
    if (!any) {
      a = r;
      any = true;
      return;
    }
    a = {std::min(a.left, r.left), std::min(a.top, r.top), std::max(a.right, r.right),
         std::max(a.bottom, r.bottom)};
  }
};

template <class T> bool assign(T& field, T value) {
  if (field == value)
    return false;
  field = value;
  return true;
}

// Walks the chain and its groups' members, calling `restyle` on every object
// that is not a group; `restyle` returns whether it changed the object.
template <class Restyle> void restyleChain(DrawObject* first, Restyle& restyle) {
  for (DrawObject* obj = first; obj; obj = obj->selNext) {
    if (obj->kind == GROUP)
      restyleChain(obj->child, restyle);
    else
      restyle(obj);
  }
}

} // namespace

StyleChange applyFill(DrawObject* first, int16_t style, int16_t index, COLORREF colour) {
  StyleChange result;
  AreaCollector area{result};
  auto restyle = [&](DrawObject* obj) {
    bool changed = assign(obj->brushStyle, style);
    changed |= assign(obj->brushColor, static_cast<uint32_t>(colour));
    if (index != KEEP_FILL_INDEX)
      changed |= assign(obj->brushHatch, index);
    if (changed) {
      result.changed = true;
      area.add(obj);
    }
  };
  restyleChain(first, restyle);
  return result;
}

StyleChange applyLineStyle(DrawObject* first, int16_t style, int16_t width, COLORREF colour) {
  StyleChange result;
  AreaCollector area{result};
  auto restyle = [&](DrawObject* obj) {
    const int16_t oldWidth = obj->penWidth;
    bool changed = assign(obj->penStyle, style);
    changed |= assign(obj->penWidth, width);
    changed |= assign(obj->penColor, static_cast<uint32_t>(colour));
    if (!changed)
      return;
    result.changed = true;
    area.add(obj, oldWidth); // a narrower pen leaves the old one's pixels to erase
    area.add(obj);
  };
  restyleChain(first, restyle);
  return result;
}
