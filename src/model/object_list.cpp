/*
 * Creates, links, copies, moves, measures and frees DrawObject records. Each record is a heap
 * block with a variable tail (text bytes or points) after the fixed struct. newObject sizes that
 * tail. copyObject, copySelectionChain and freeObject descend into a group's child list. The
 * bounds helpers keep Bounds16 current after edits, and the readers normalise it so corners stored
 * in either order still work. setDescription owns the separate description block.
 */
#include "model/object_list.h"

#include <algorithm>
#include <cstring>

#include "model/coord.h"
#include "model/object_heap.h"

namespace {

// Size of the tail after the fixed struct: the text length for ABC, four bytes per point for point
// kinds (three points take 12), UNKNOWN_KIND_BYTES for unknown kinds, and nothing for the rest.
size_t variableBytesFor(int kind, int size) {
  if (kind == ABC)
    return static_cast<size_t>(size);
  if (isPointKind(kind))
    return 4 * static_cast<size_t>(size);
  if (isUnknownKind(kind))
    return UNKNOWN_KIND_BYTES;
  return 0;
}

RECT unite(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

void moveBounds(Bounds16& b, int dx, int dy) {
  b.left = static_cast<int16_t>(b.left + dx);
  b.right = static_cast<int16_t>(b.right + dx);
  b.top = static_cast<int16_t>(b.top + dy);
  b.bottom = static_cast<int16_t>(b.bottom + dy);
}

void movePoint(int16_t& x, int16_t& y, int dx, int dy) {
  x = static_cast<int16_t>(x + dx);
  y = static_cast<int16_t>(y + dy);
}

} // namespace

RECT toRect(const Bounds16& b) { return {b.left, b.top, b.right, b.bottom}; }

DrawObject* newObject(int kind, int size) {
  // Rejects sizes the count fields cannot hold: textLength is 16-bit unsigned and pointCount
  // 16-bit signed, so ABC stops at 65535 and point kinds at 32767.
  if (size < 0 || (kind == ABC && size > UINT16_MAX) || (isPointKind(kind) && size > INT16_MAX))
    return nullptr;
  // The zero fill leaves links, description and bounds null or zero, so appendObject's new record
  // ends its list with a null next.
  auto* obj =
      static_cast<DrawObject*>(heapAllocZeroed(sizeof(DrawObject) + variableBytesFor(kind, size)));
  if (!obj)
    return nullptr;
  obj->kind = static_cast<int16_t>(kind);
  if (kind == ABC)
    obj->textLength = static_cast<uint16_t>(size);
  else if (isPointKind(kind))
    obj->pointCount = static_cast<int16_t>(size);
  return obj;
}

DrawObject* appendObject(DrawObject* pred, int kind, int size) {
  DrawObject* obj = newObject(kind, size);
  if (!obj)
    return nullptr;
  pred->next = obj;
  obj->prev = pred;
  return obj;
}

void freeObject(DrawObject* obj) {
  if (!obj)
    return;
  // A group owns its children, linked by next, and they are freed before the record that points at
  // them.
  if (obj->kind == GROUP)
    freeObjects(obj->child, Links::NEXT);
  heapFree(obj->desc);
  heapFree(obj);
}

void freeObjects(DrawObject* first, Links links) {
  while (first) {
    DrawObject* follower = links == Links::SEL_NEXT ? first->selNext : first->next;
    freeObject(first);
    first = follower;
  }
}

DrawObject* copyObject(const DrawObject* src) {
  // Recovers from the source's own counts the size newObject expects, so the copy's tail matches
  // what the memcpy below fills.
  int size = src->kind == ABC ? src->textLength : isPointKind(src->kind) ? src->pointCount : 0;
  DrawObject* copy = newObject(src->kind, size);
  if (!copy)
    return nullptr;
  std::memcpy(static_cast<void*>(copy), src, sizeof(DrawObject) + variableBytes(src));
  // The memcpy brought over the source's description pointer; clearing it keeps the copy from
  // sharing the source's block.
  copy->desc = nullptr;
  if (src->desc) {
    copy->desc = static_cast<char*>(heapAllocZeroed(src->descLength));
    if (!copy->desc) {
      heapFree(copy);
      return nullptr;
    }
    std::memcpy(copy->desc, src->desc, src->descLength);
  }
  return copy;
}

DrawObject* copySelectionChain(const DrawObject* first) {
  DrawObject* head = nullptr;
  DrawObject* last = nullptr;
  for (const DrawObject* src = first; src; src = src->selNext) {
    DrawObject* copy = copyObject(src);
    if (copy) {
      // copyObject kept the source's links; clearing them leaves the copy outside every list until
      // it is chained below.
      copy->next = copy->prev = copy->selNext = copy->child = nullptr;
      if (src->kind == GROUP && src->child) {
        copy->child = copySelectionChain(src->child);
        // A failed child copy fails the whole group: the group copy is freed here and the path
        // below frees what was already built.
        if (!copy->child) {
          freeObject(copy);
          copy = nullptr;
        }
      }
    }
    if (!copy) {
      // The copies built so far are linked by next, so this frees each of them, groups with their
      // children.
      freeObjects(head, Links::NEXT);
      return nullptr;
    }
    if (copy->kind == LINE)
      updateLineBounds(copy);
    if (last) {
      last->next = last->selNext = copy;
      copy->prev = last;
    } else {
      head = copy;
    }
    last = copy;
  }
  return head;
}

void moveObjects(DrawObject* first, int dx, int dy) {
  for (DrawObject* obj = first; obj; obj = obj->selNext) {
    moveBounds(obj->bounds, dx, dy);
    if (obj->kind == LINE) {
      movePoint(obj->x1, obj->y1, dx, dy);
      movePoint(obj->x2, obj->y2, dx, dy);
    } else if (isArcKind(obj->kind)) {
      movePoint(obj->startX, obj->startY, dx, dy);
      movePoint(obj->endX, obj->endY, dx, dy);
      moveBounds(obj->ellipse, dx, dy);
    } else if (isPointKind(obj->kind)) {
      for (Point16& p : obj->pointList())
        movePoint(p.x, p.y, dx, dy);
    } else if (obj->kind == GROUP) {
      moveObjects(obj->child, dx, dy);
    }
  }
}

RECT objectBounds(const DrawObject* obj) {
  if (obj->kind == GROUP)
    return chainBounds(obj->child);
  // Half the pen width, rounded down: a width of 5 widens each side by 2.
  int half = obj->penWidth / 2;
  RECT b = normalRect(obj->bounds);
  return {b.left - half, b.top - half, b.right + half, b.bottom + half};
}

RECT chainBounds(const DrawObject* first) {
  RECT area{};
  bool empty = true;
  for (const DrawObject* obj = first; obj; obj = obj->selNext) {
    // A childless group would contribute chainBounds of nothing, (0,0,0,0), and pull the area
    // toward the origin, so it is skipped.
    if (obj->kind == GROUP && !obj->child)
      continue;
    RECT r = objectBounds(obj);
    area = empty ? r : unite(area, r);
    empty = false;
  }
  return area;
}

void updateGroupBounds(DrawObject* group) {
  if (group->kind != GROUP || !group->child)
    return;
  // Starts from the first child's bounds and widens by each later child through next, using stored
  // bounds as they are.
  Bounds16 b = group->child->bounds;
  for (const DrawObject* c = group->child->next; c; c = c->next) {
    b.left = std::min(b.left, c->bounds.left);
    b.top = std::min(b.top, c->bounds.top);
    b.right = std::max(b.right, c->bounds.right);
    b.bottom = std::max(b.bottom, c->bounds.bottom);
  }
  group->bounds = b;
}

void updatePointBounds(DrawObject* obj) {
  if (!isPointKind(obj->kind) || obj->pointCount <= 0)
    return;
  const Point16* p = obj->points();
  Bounds16 b{p[0].x, p[0].y, p[0].x, p[0].y};
  for (int i = 1; i < obj->pointCount; ++i) {
    b.left = std::min(b.left, p[i].x);
    b.top = std::min(b.top, p[i].y);
    b.right = std::max(b.right, p[i].x);
    b.bottom = std::max(b.bottom, p[i].y);
  }
  obj->bounds = b;
}

void updateLineBounds(DrawObject* line) {
  // Example: ends (10,20) and (4,30) give 4..10 by 20..30, widened by LINE_MARGIN on each side,
  // each edge passed through clampCoord.
  line->bounds = {clampCoord(std::min(line->x1, line->x2) - LINE_MARGIN),
                  clampCoord(std::min(line->y1, line->y2) - LINE_MARGIN),
                  clampCoord(std::max(line->x1, line->x2) + LINE_MARGIN),
                  clampCoord(std::max(line->y1, line->y2) + LINE_MARGIN)};
}

bool boundsTouchRect(const DrawObject* obj, const RECT& rect) {
  // Corners may arrive in either order and are sorted first. Edges count: a rectangle whose left
  // equals the object's right touches it.
  RECT r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
         std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
  RECT b = normalRect(obj->bounds);
  return r.left <= b.right && b.left <= r.right && r.top <= b.bottom && b.top <= r.bottom;
}

bool boundsOverlap(const DrawObject* a, const DrawObject* b) {
  return boundsTouchRect(a, toRect(b->bounds));
}

uint32_t chainByteSize(const DrawObject* first) {
  uint32_t total = 0;
  for (const DrawObject* obj = first; obj; obj = obj->selNext) {
    // Each object adds RECORD_HEADER_BYTES, its description length and storedExtensionBytes; a
    // group also adds its children's chain and two bytes for its end marker.
    total +=
        RECORD_HEADER_BYTES + obj->descLength + static_cast<uint32_t>(storedExtensionBytes(obj));
    if (obj->kind == GROUP)
      total += chainByteSize(obj->child) + 2;
  }
  return total;
}

bool setDescription(DrawObject* obj, const char* text) {
  size_t length = text ? std::strlen(text) : 0;
  // descLength counts the terminating NUL in 16 bits, so text of 65535 characters or more is
  // refused before anything changes.
  if (length + 1 > UINT16_MAX)
    return false;
  char* block = nullptr;
  // Null or empty text allocates nothing; the old description is freed and descLength becomes 0.
  // Example: "abc" stores four bytes with descLength 4.
  if (length > 0) {
    block = static_cast<char*>(heapAllocZeroed(length + 1));
    if (!block)
      return false;
    std::memcpy(block, text, length);
  }
  heapFree(obj->desc);
  obj->desc = block;
  obj->descLength = block ? static_cast<uint16_t>(length + 1) : 0;
  return true;
}
