#include "canvas/selection.h"

#include <algorithm>

#include "render/feedback.h"
#include "shell/editor_state.h"

namespace {

// The extent that must lie inside an area selection: a LINE's end points' box,
// the bounds of every other kind.
RECT selectionExtent(const DrawObject* obj) {
  if (obj->kind == LINE)
    return {std::min(obj->x1, obj->x2), std::min(obj->y1, obj->y2), std::max(obj->x1, obj->x2),
            std::max(obj->y1, obj->y2)};
  return {obj->bounds.left, obj->bounds.top, obj->bounds.right, obj->bounds.bottom};
}

void appendToChain(DrawObject* obj) {
  EditorState& s = editorState;
  obj->selNext = nullptr;
  if (s.selectionTail)
    s.selectionTail->selNext = obj;
  else
    s.selectionHead = obj;
  s.selectionTail = obj;
}

// Marks of a single point or arc object differ between ONE_SELECTED and
// MANY_SELECTED: redraws `obj`'s marks from the style of `from` to that of `to`.
void restyleMarks(HWND canvas, const DrawObject* obj, int16_t from, int16_t to) {
  editorState.mouseState = from;
  drawMarks(canvas, obj, false);
  editorState.mouseState = to;
  drawMarks(canvas, obj, false);
}

bool marksHaveTwoStyles() { return editorState.editPoly || editorState.extendCurve; }

} // namespace

void updateSelectionState() {
  const EditorState& s = editorState;
  if (!s.selectionHead)
    editorState.mouseState = IDLE;
  else if (s.selectionHead != s.selectionTail || s.selectionHead->kind == GROUP)
    editorState.mouseState = MANY_SELECTED;
  else
    editorState.mouseState = ONE_SELECTED;
}

bool isSelected(const DrawObject* obj) {
  for (const DrawObject* o = editorState.selectionHead; o; o = o->selNext)
    if (o == obj)
      return true;
  return false;
}

bool liesAfter(const DrawObject* from, const DrawObject* obj) {
  for (const DrawObject* o = from; o; o = o->next)
    if (o == obj)
      return true;
  return false;
}

void unselect(DrawObject* obj) {
  EditorState& s = editorState;
  if (s.selectionHead == obj) {
    s.selectionHead = obj->selNext;
    if (!s.selectionHead)
      s.selectionTail = nullptr;
    return;
  }
  for (DrawObject* o = s.selectionHead; o; o = o->selNext) {
    if (o->selNext == obj) {
      o->selNext = obj->selNext;
      if (s.selectionTail == obj)
        s.selectionTail = o;
      return;
    }
  }
}

DrawObject* selectArea(DrawObject* first, int x1, int y1, int x2, int y2) {
  int sl = std::min(x1, x2), st = std::min(y1, y2);
  int sr = std::max(x1, x2), sb = std::max(y1, y2);
  DrawObject* added = nullptr;
  for (DrawObject* obj = first; obj; obj = obj->next) {
    RECT e = selectionExtent(obj);
    if (sl <= e.left && e.right <= sr && st <= e.top && e.bottom <= sb && !isSelected(obj)) {
      appendToChain(obj);
      added = added ? added : obj;
    }
  }
  return added;
}

void selectOnly(HWND canvas, DrawObject* obj) {
  EditorState& s = editorState;
  if (s.selectionHead)
    drawMarks(canvas, s.selectionHead, true);
  s.selectionHead = s.selectionTail = obj;
  obj->selNext = nullptr;
  s.mouseState = obj->kind == GROUP ? MANY_SELECTED : ONE_SELECTED;
  drawMarks(canvas, obj, false);
}

void removeFromSelection(HWND canvas, DrawObject* obj) {
  drawMarks(canvas, obj, false);
  unselect(obj);
  updateSelectionState();
  if (marksHaveTwoStyles() && editorState.mouseState == ONE_SELECTED)
    restyleMarks(canvas, editorState.selectionHead, MANY_SELECTED, ONE_SELECTED);
}

void addToSelection(HWND canvas, DrawObject* obj) {
  EditorState& s = editorState;
  if (marksHaveTwoStyles() && s.mouseState == ONE_SELECTED)
    restyleMarks(canvas, s.selectionHead, ONE_SELECTED, MANY_SELECTED);
  if (liesAfter(obj, s.selectionHead)) {
    obj->selNext = s.selectionHead;
    s.selectionHead = obj;
  } else {
    appendToChain(obj);
  }
  s.mouseState = MANY_SELECTED;
  drawMarks(canvas, obj, false);
}

void emptySelection(HWND canvas) {
  EditorState& s = editorState;
  if (s.selectionHead)
    drawMarks(canvas, s.selectionHead, true);
  s.selectionHead = s.selectionTail = nullptr;
}

void finishAreaSelection(HWND canvas, int x1, int y1, int x2, int y2) {
  EditorState& s = editorState;
  DrawObject* single =
      s.selectionHead && s.selectionHead == s.selectionTail && s.selectionHead->kind != GROUP
          ? s.selectionHead
          : nullptr;
  DrawObject* first = s.drawingHead ? s.drawingHead->next : nullptr;
  DrawObject* added = selectArea(first, x1, y1, x2, y2);
  if (added && single && marksHaveTwoStyles())
    restyleMarks(canvas, single, ONE_SELECTED, MANY_SELECTED);
  updateSelectionState();
  if (added)
    drawMarks(canvas, added, true);
}
