#include "model/arrange_commands.h"

#include <algorithm>
#include <cstring>

#include "model/object_heap.h"
#include "model/object_list.h"

namespace {

// --- Mirroring and turning ------------------------------------------------------

// Whether a line's ARROW_RIGHT end is (x2, y2), as the renderer decides it.
bool secondEndIsRight(const DrawObject* line) { return line->x1 <= line->x2; }

// After a line's end points were mirrored or turned: when its ends changed
// sides, the flags that name an end by its side are exchanged, so that every
// arrowhead stays at the end of the line where it was. (A vertical line
// mirrored horizontally changes no side and keeps its flags.)
void keepArrowEnds(DrawObject* line, bool secondWasRight) {
  if (secondEndIsRight(line) == secondWasRight)
    return;
  int ends = line->arrowFlags & (ARROW_RIGHT | ARROW_LEFT);
  if (ends == ARROW_RIGHT || ends == ARROW_LEFT)
    line->arrowFlags = static_cast<int16_t>((line->arrowFlags & ~0xF) | (ends ^ 3));
}

// Mirrors the chain about the line at (lo + hi) / 2 across x (horizontal) or y.
// At top level each object is mirrored about its own centre line and keeps its
// bounds; members mirror their bounds about the top-level group's line.
void flipChain(DrawObject* first, bool horizontal, bool topLevel, int lo, int hi) {
  for (DrawObject* p = first; p; p = p->selNext) {
    int16_t& boundsLo = horizontal ? p->bounds.left : p->bounds.top;
    int16_t& boundsHi = horizontal ? p->bounds.right : p->bounds.bottom;
    if (topLevel) {
      lo = boundsLo;
      hi = boundsHi;
    } else {
      int16_t newLo = static_cast<int16_t>(lo + hi - boundsHi);
      boundsHi = static_cast<int16_t>(lo + hi - boundsLo);
      boundsLo = newLo;
    }
    const int sum = lo + hi;
    auto mirror = [&](int16_t& x, int16_t& y) {
      int16_t& v = horizontal ? x : y;
      v = static_cast<int16_t>(sum - v);
    };
    switch (p->kind) {
    case LINE: {
      bool secondWasRight = secondEndIsRight(p);
      mirror(p->x1, p->y1);
      mirror(p->x2, p->y2);
      keepArrowEnds(p, secondWasRight);
      break;
    }
    case CURVE:
    case SLICE:
    case PIE: {
      // Mirroring reverses the arc's direction: its ends exchange places.
      std::swap(p->startX, p->endX);
      std::swap(p->startY, p->endY);
      mirror(p->startX, p->startY);
      mirror(p->endX, p->endY);
      int16_t& ellipseLo = horizontal ? p->ellipse.left : p->ellipse.top;
      int16_t& ellipseHi = horizontal ? p->ellipse.right : p->ellipse.bottom;
      int16_t newLo = static_cast<int16_t>(sum - ellipseHi);
      ellipseHi = static_cast<int16_t>(sum - ellipseLo);
      ellipseLo = newLo;
      break;
    }
    case POLY:
    case UNPOLY:
    case SPLINE:
      for (Point16& pt : p->pointList())
        mirror(pt.x, pt.y);
      break;
    case GROUP:
      flipChain(p->child, horizontal, false, lo, hi);
      break;
    default: // texts are not mirrored; boxes and ellipses are their bounds
      break;
    }
  }
}

// A quarter turn clockwise on the screen about (cx, cy): y grows downwards.
void turnPoint(int16_t& x, int16_t& y, int cx, int cy) {
  int newX = cx - (y - cy);
  int newY = cy + (x - cx);
  x = static_cast<int16_t>(newX);
  y = static_cast<int16_t>(newY);
}

// A rectangle turned like its corners, normalised.
Bounds16 turnedRect(const Bounds16& r, int cx, int cy) {
  return {static_cast<int16_t>(cx - (r.bottom - cy)), static_cast<int16_t>(cy + (r.left - cx)),
          static_cast<int16_t>(cx - (r.top - cy)), static_cast<int16_t>(cy + (r.right - cx))};
}

void rotateChain(DrawObject* first, bool topLevel, int cx, int cy, const TextFitter& fitText) {
  for (DrawObject* p = first; p; p = p->selNext) {
    const Bounds16 old = p->bounds;
    if (topLevel) {
      // About its own centre: the half extents exchange, the centre stays.
      cx = (old.right - old.left) / 2 + old.left;
      cy = (old.bottom - old.top) / 2 + old.top;
      p->bounds = {static_cast<int16_t>(cx + (old.top - cy)),
                   static_cast<int16_t>(cy + (old.left - cx)),
                   static_cast<int16_t>(cx + (old.bottom - cy)),
                   static_cast<int16_t>(cy + (old.right - cx))};
    } else {
      p->bounds = turnedRect(old, cx, cy);
    }
    switch (p->kind) {
    case ABC:
      // Escapement runs counter-clockwise: a clockwise quarter is 270 degrees.
      p->escapement = static_cast<int16_t>(((p->escapement + 2700) % 3600 + 3600) % 3600);
      if (fitText)
        fitText(p);
      break;
    case LINE: {
      bool secondWasRight = secondEndIsRight(p);
      turnPoint(p->x1, p->y1, cx, cy);
      turnPoint(p->x2, p->y2, cx, cy);
      keepArrowEnds(p, secondWasRight);
      break;
    }
    case CURVE:
    case SLICE:
    case PIE: // a turn keeps the arc's direction: its ends stay as they are
      turnPoint(p->startX, p->startY, cx, cy);
      turnPoint(p->endX, p->endY, cx, cy);
      p->ellipse = turnedRect(p->ellipse, cx, cy);
      break;
    case POLY:
    case UNPOLY:
    case SPLINE:
      for (Point16& pt : p->pointList())
        turnPoint(pt.x, pt.y, cx, cy);
      break;
    case GROUP:
      rotateChain(p->child, false, cx, cy, fitText);
      break;
    default: // boxes and ellipses are their bounds
      break;
    }
  }
}

// --- Duplicates -------------------------------------------------------------------

// A copy of `src` displaced by (dx, dy), linked to nothing, a group with copies
// of its members displaced alike (members that cannot be copied are left out).
// Null when the record cannot be allocated, or when a group keeps no member: a
// group without members could not be read back from a file.
DrawObject* duplicateObject(const DrawObject* src, int dx, int dy) {
  int size = src->kind == ABC ? src->textLength : isPointKind(src->kind) ? src->pointCount : 0;
  DrawObject* copy = newObject(src->kind, size);
  if (!copy)
    return nullptr;
  std::memcpy(static_cast<void*>(copy), src, sizeof(DrawObject) + variableBytes(src));
  copy->selNext = copy->child = copy->next = copy->prev = nullptr;
  copy->desc = nullptr;
  copy->descLength = 0;
  if (src->desc) { // without its description the copy is still a copy
    copy->desc = static_cast<char*>(heapAllocZeroed(src->descLength));
    if (copy->desc) {
      std::memcpy(copy->desc, src->desc, src->descLength);
      copy->descLength = src->descLength;
    }
  }
  moveObjects(copy, dx, dy); // no members yet: only its own geometry
  if (src->kind != GROUP)
    return copy;
  DrawObject* last = nullptr;
  for (const DrawObject* member = src->child; member; member = member->selNext) {
    DrawObject* c = duplicateObject(member, dx, dy);
    if (!c)
      continue;
    if (last) {
      last->next = last->selNext = c;
      c->prev = last;
    } else {
      copy->child = c;
    }
    last = c;
  }
  if (!copy->child) {
    freeObject(copy);
    return nullptr;
  }
  return copy;
}

// The part of a positive offset that keeps an edge at `from` two minor grid
// steps inside the drawing's far edge at `extent`; negative offsets stay.
int cutOffset(int offset, int from, int extent, int minorGrid) {
  return std::min(offset, std::max(0, extent - from - 2 * minorGrid));
}

} // namespace

// --- Drawing order -------------------------------------------------------------------

void bringForward(Document& doc, bool toFront) {
  for (DrawObject* p = doc.selectionHead; p; p = p->selNext) {
    DrawObject* target = nullptr;
    if (toFront && p != doc.drawingTail) {
      target = doc.drawingTail;
    } else {
      for (DrawObject* q = p->next; q && !target; q = q->next)
        if (boundsOverlap(p, q))
          target = q;
    }
    if (!target)
      continue;
    unlinkFromDrawing(doc, p);
    spliceIntoDrawing(doc, target, p, p);
  }
}

void sendBackward(Document& doc, bool toBack) {
  for (DrawObject* p = doc.selectionHead; p; p = p->selNext) {
    DrawObject* firstObject = doc.drawingHead->next;
    DrawObject* target = nullptr;
    if (toBack && p != firstObject) {
      target = firstObject;
    } else {
      for (DrawObject* q = p->prev; q != doc.drawingHead && !target; q = q->prev)
        if (boundsOverlap(p, q))
          target = q;
    }
    if (!target)
      continue;
    unlinkFromDrawing(doc, p);
    spliceIntoDrawing(doc, target->prev, p, p);
  }
}

// --- Mirroring and turning -------------------------------------------------------

void flipHorizontal(DrawObject* first) { flipChain(first, true, true, 0, 0); }

void flipVertical(DrawObject* first) { flipChain(first, false, true, 0, 0); }

void rotateQuarter(DrawObject* first, const TextFitter& fitText) {
  rotateChain(first, true, 0, 0, fitText);
}

// --- Groups ------------------------------------------------------------------------

int groupNesting(const DrawObject* obj) {
  if (obj->kind != GROUP)
    return 0;
  int deepest = 0;
  for (const DrawObject* c = obj->child; c; c = c->next)
    deepest = std::max(deepest, groupNesting(c));
  return deepest + 1;
}

bool groupWouldNestTooDeeply(const Document& doc) {
  for (const DrawObject* p = doc.selectionHead; p; p = p->selNext)
    if (groupNesting(p) + 1 > MAX_GROUP_DEPTH)
      return true;
  return false;
}

GroupOutcome groupSelection(Document& doc) {
  DrawObject* s = doc.selectionHead;
  if (!s)
    return GroupOutcome::NOTHING_SELECTED;
  if (groupWouldNestTooDeeply(doc))
    return GroupOutcome::NESTED_TOO_DEEPLY;
  DrawObject* group = newObject(GROUP, 0);
  if (!group)
    return GroupOutcome::NO_MEMORY;
  replaceInDrawing(doc, s, group);
  group->child = s;
  s->prev = nullptr;
  s->next = s->selNext;
  DrawObject* member = s;
  for (DrawObject* p = s->selNext; p; p = p->selNext) {
    unlinkFromDrawing(doc, p);
    p->prev = member;
    p->next = p->selNext;
    member = p;
  }
  doc.selectionHead = doc.selectionTail = group;
  updateGroupBounds(group);
  return GroupOutcome::GROUPED;
}

void ungroupSelection(Document& doc) {
  DrawObject* selectedBefore = nullptr;
  for (DrawObject* b = doc.selectionHead; b;) {
    DrawObject* follower = b->selNext;
    if (b->kind != GROUP || !b->child) {
      selectedBefore = b;
      b = follower;
      continue;
    }
    DrawObject* first = b->child;
    DrawObject* last = first;
    for (; last->next; last = last->next)
      last->selNext = last->next;
    DrawObject* pred = b->prev;
    unlinkFromDrawing(doc, b);
    spliceIntoDrawing(doc, pred, first, last);
    (selectedBefore ? selectedBefore->selNext : doc.selectionHead) = first;
    last->selNext = follower;
    if (!follower)
      doc.selectionTail = last;
    b->child = nullptr; // the members live on in the drawing
    freeObject(b);
    selectedBefore = last;
    b = follower;
  }
}

// --- Conversions --------------------------------------------------------------------

bool canConvert(const DrawObject* obj, Conversion conversion) {
  if (!obj)
    return false;
  switch (conversion) {
  case Conversion::POLY_TO_SPLINE:
    return obj->kind == POLY || obj->kind == UNPOLY;
  case Conversion::OPEN_TO_CLOSED:
    return obj->kind == UNPOLY;
  case Conversion::CLOSED_TO_OPEN:
    return obj->kind == POLY;
  case Conversion::SPLINE_TO_OPEN:
    return obj->kind == SPLINE;
  }
  return false;
}

bool convertObject(DrawObject* obj, Conversion conversion) {
  if (!canConvert(obj, conversion))
    return false;
  switch (conversion) {
  case Conversion::POLY_TO_SPLINE:
    obj->kind = SPLINE;
    break;
  case Conversion::OPEN_TO_CLOSED:
    obj->kind = POLY;
    break;
  case Conversion::CLOSED_TO_OPEN:
  case Conversion::SPLINE_TO_OPEN:
    obj->kind = UNPOLY;
    break;
  }
  return true;
}

// --- Duplicate and delete ------------------------------------------------------------

bool duplicateSelection(Document& doc, int offsetX, int offsetY) {
  const DrawingSettings& settings = doc.settings;
  // The copies are linked apart and joined to the drawing at the end, so the
  // walk sees only the objects selected when it began.
  DrawObject* first = nullptr;
  DrawObject* last = nullptr;
  for (const DrawObject* r = doc.selectionHead; r; r = r->selNext) {
    int dx = cutOffset(offsetX, r->bounds.left, settings.drawingWidth, settings.minorGridX);
    int dy = cutOffset(offsetY, r->bounds.top, settings.drawingHeight, settings.minorGridY);
    DrawObject* copy = duplicateObject(r, dx, dy);
    if (!copy)
      continue;
    if (last) {
      last->next = last->selNext = copy;
      copy->prev = last;
    } else {
      first = copy;
    }
    last = copy;
  }
  if (!first) {
    doc.selectionHead = doc.selectionTail = nullptr;
    return false;
  }
  spliceIntoDrawing(doc, doc.drawingTail, first, last);
  doc.selectionHead = first;
  doc.selectionTail = last;
  return true;
}

void deleteSelection(Document& doc) {
  DrawObject* first = doc.selectionHead;
  if (!first || first->kind == LIST_HEAD)
    return;
  for (DrawObject* obj = first; obj; obj = obj->selNext)
    unlinkFromDrawing(doc, obj);
  freeObjects(first, Links::SEL_NEXT);
  doc.selectionHead = doc.selectionTail = nullptr;
}
