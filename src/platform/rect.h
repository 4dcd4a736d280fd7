// Rectangle helpers of the window system, with their Windows meaning: right and
// bottom edges lie outside, and a rectangle with right <= left or bottom <= top is
// empty. No Qt.
#pragma once

#include "platform/win_types.h"

void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
void CopyRect(RECT* dest, const RECT* source);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
void OffsetRect(RECT* rect, int dx, int dy);
void InflateRect(RECT* rect, int dx, int dy);
// The overlap; empty (all zero) and FALSE when there is none.
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b);
// The smallest rectangle holding both; an empty rectangle adds nothing.
// FALSE when the result is empty.
BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b);
