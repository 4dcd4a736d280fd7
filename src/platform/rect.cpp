/*
 * Implements the rectangle helpers on RECT values. Each gives up early, or returns FALSE, for a
 * null pointer. IsRectEmpty alone decides emptiness, and both set operations rely on it.
 */
#include "platform/rect.h"

#include <algorithm>

void SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect)
    *rect = RECT{left, top, right, bottom};
}

void SetRectEmpty(RECT* rect) { SetRect(rect, 0, 0, 0, 0); }

void CopyRect(RECT* dest, const RECT* source) {
  if (dest && source)
    *dest = *source;
}

BOOL IsRectEmpty(const RECT* rect) {
  // A null rectangle counts as empty; {0,0,0,5} is empty because right equals left.
  return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b; }

BOOL PtInRect(const RECT* rect, POINT point) {
  // Left and top edges lie inside, right and bottom outside: in {0,0,10,10}, (9,9) is inside and
  // (10,0) is not.
  return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}

void OffsetRect(RECT* rect, int dx, int dy) {
  if (rect)
    *rect = RECT{rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
}

void InflateRect(RECT* rect, int dx, int dy) {
  if (rect)
    *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
}

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
  if (!dest || !a || !b)
    return FALSE;
  // {0,0,10,10} and {5,5,20,20} give {5,5,10,10}; disjoint {0,0,5,5} and {10,10,20,20} give the
  // reversed {10,10,5,5}, which is empty.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(dest);
    return FALSE;
  }
  *dest = r;
  return TRUE;
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
  if (!dest || !a || !b)
    return FALSE;
  if (IsRectEmpty(a) && IsRectEmpty(b)) {
    SetRectEmpty(dest);
    return FALSE;
  }
  // An empty input is skipped rather than merged, so its coordinates never stretch the result.
  if (IsRectEmpty(a)) {
    *dest = *b;
    return TRUE;
  }
  if (IsRectEmpty(b)) {
    *dest = *a;
    return TRUE;
  }
  *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
               std::max(a->bottom, b->bottom)};
  return TRUE;
}
