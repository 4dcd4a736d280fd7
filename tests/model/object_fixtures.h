// Small builders for object records in tests. Every builder returns a record
// owned by the caller (free it with freeObjects or through its list).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include <ostream>

#include "model/object_list.h"
#include "platform_printers.h"

inline DrawObject* makeBox(int l, int t, int r, int b, int penWidth = 0, int kind = BOX) {
  DrawObject* obj = newObject(kind, 0);
  obj->bounds = {int16_t(l), int16_t(t), int16_t(r), int16_t(b)};
  obj->penWidth = int16_t(penWidth);
  return obj;
}

inline DrawObject* makeLine(int x1, int y1, int x2, int y2, int penWidth = 0) {
  DrawObject* obj = newObject(LINE, 0);
  obj->x1 = int16_t(x1), obj->y1 = int16_t(y1), obj->x2 = int16_t(x2), obj->y2 = int16_t(y2);
  obj->penWidth = int16_t(penWidth);
  updateLineBounds(obj);
  return obj;
}

inline DrawObject* makePoly(int kind, std::initializer_list<Point16> pts) {
  DrawObject* obj = newObject(kind, int(pts.size()));
  int i = 0;
  for (Point16 p : pts)
    obj->points()[i++] = p;
  updatePointBounds(obj);
  return obj;
}

// `lines` joined by CR LF.
inline DrawObject* makeText(const std::string& text, int lineCount = 1) {
  DrawObject* obj = newObject(ABC, int(text.size()) + 1);
  text.copy(obj->text(), text.size());
  obj->lineCount = int16_t(lineCount);
  obj->textFace = FACE_ARIAL, obj->textSize = 13, obj->textStyle = STYLE_NORMAL;
  return obj;
}

inline DrawObject* makeArc(int kind, Bounds16 ellipse, Point16 start, Point16 end) {
  DrawObject* obj = newObject(kind, 0);
  obj->ellipse = ellipse;
  obj->startX = start.x, obj->startY = start.y, obj->endX = end.x, obj->endY = end.y;
  obj->bounds = {std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x),
                 std::max(start.y, end.y)};
  return obj;
}

// Links `objs` as a child list of a new group (next/prev and selNext) and bounds it.
inline DrawObject* makeGroup(std::initializer_list<DrawObject*> objs) {
  DrawObject* group = newObject(GROUP, 0);
  DrawObject* last = nullptr;
  for (DrawObject* o : objs) {
    if (last)
      last->next = last->selNext = o, o->prev = last;
    else
      group->child = o;
    last = o;
  }
  updateGroupBounds(group);
  return group;
}

// Links `objs` as a detached chain (next/prev and selNext) and returns the first.
inline DrawObject* chain(std::initializer_list<DrawObject*> objs) {
  DrawObject* first = nullptr;
  DrawObject* last = nullptr;
  for (DrawObject* o : objs) {
    if (last)
      last->next = last->selNext = o, o->prev = last;
    else
      first = o;
    last = o;
  }
  return first;
}

inline void PrintTo(const Bounds16& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
}
