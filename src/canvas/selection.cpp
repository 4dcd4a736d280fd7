/*
 * Keeps the selection chain, a singly linked list through selNext with head and tail pointers, in
 * step with the drawing list and with the marks on the canvas. The press, area and select-all
 * paths each relink the chain, then either set mouseState directly or derive it with
 * updateSelectionState. Marks are erased by drawing them again in their old style before the chain
 * or mouseState changes, and drawn in the new style afterwards. restyleMarks switches mouseState
 * for a moment because the style of a lone object's marks follows mouseState.
 */
#include "canvas/selection.h"

#include <algorithm>

#include "canvas/canvas_dc.h"
#include "canvas/canvas_state.h"

RECT selectionExtent(const DrawObject* obj) {
  if (obj->kind == LINE)
    return {std::min(obj->x1, obj->x2), std::min(obj->y1, obj->y2), std::max(obj->x1, obj->x2),
            std::max(obj->y1, obj->y2)};
  return {obj->bounds.left, obj->bounds.top, obj->bounds.right, obj->bounds.bottom};
}

namespace {

// selNext is cleared first so that a link left from an earlier selection cannot run the chain on
// past its new tail; with an empty chain (no tail) the object becomes the head as well.
void appendToChain(Document& doc, DrawObject* obj) {
  obj->selNext = nullptr;
  if (doc.selectionTail)
    doc.selectionTail->selNext = obj;
  else
    doc.selectionHead = obj;
  doc.selectionTail = obj;
}

// Marks of a single point or arc object differ between ONE_SELECTED and
// MANY_SELECTED: redraws `obj`'s marks from the style of `from` to that of `to`.
void restyleMarks(HWND canvas, EditingState& s, const DrawObject* obj, int16_t from, int16_t to) {
  // The first draw erases the marks shown in the `from` style and the second shows them in the
  // `to` style; mouseState is left at `to`.
  s.mouseState = from;
  drawSelectionMarks(canvas, obj, MarkScope::ONE_OBJECT);
  s.mouseState = to;
  drawSelectionMarks(canvas, obj, MarkScope::ONE_OBJECT);
}

// Restyling is needed only while vertex or arc-end editing is on; otherwise both states draw the
// same marks and the callers skip it.
bool marksHaveTwoStyles(const EditingState& s) { return s.editPoly || s.extendCurve; }

} // namespace

void updateSelectionState(EditingState& s) {
  const Document& doc = s.document;
  // A lone GROUP counts as many, so the test is on the kind as well as on head versus tail.
  if (!doc.selectionHead)
    s.mouseState = IDLE;
  else if (doc.selectionHead != doc.selectionTail || doc.selectionHead->kind == GROUP)
    s.mouseState = MANY_SELECTED;
  else
    s.mouseState = ONE_SELECTED;
}

bool isSelected(const Document& doc, const DrawObject* obj) {
  for (const DrawObject* o = doc.selectionHead; o; o = o->selNext)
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

void unselect(Document& doc, DrawObject* obj) {
  // Removing the head just starts the chain at its selNext, and clears the tail when that empties
  // the chain.
  if (doc.selectionHead == obj) {
    doc.selectionHead = obj->selNext;
    if (!doc.selectionHead)
      doc.selectionTail = nullptr;
    return;
  }
  // Otherwise the predecessor is found and relinked around `obj`; an object that is not in the
  // chain is never matched and nothing changes.
  for (DrawObject* o = doc.selectionHead; o; o = o->selNext) {
    if (o->selNext == obj) {
      o->selNext = obj->selNext;
      if (doc.selectionTail == obj)
        doc.selectionTail = o;
      return;
    }
  }
}

DrawObject* selectArea(Document& doc, DrawObject* first, int x1, int y1, int x2, int y2) {
  int sl = std::min(x1, x2), st = std::min(y1, y2);
  int sr = std::max(x1, x2), sb = std::max(y1, y2);
  DrawObject* added = nullptr;
  for (DrawObject* obj = first; obj; obj = obj->next) {
    if (isUnknownKind(obj->kind))
      continue; // kept for the file's sake, never shown or picked up
    RECT e = selectionExtent(obj);
    // The isSelected check keeps an object already in the chain from being appended again, which
    // would link the old tail to itself and make the chain loop.
    if (sl <= e.left && e.right <= sr && st <= e.top && e.bottom <= sb && !isSelected(doc, obj)) {
      appendToChain(doc, obj);
      // Appends always go to the tail, so everything from the first appended object to the tail is
      // new; finishAreaSelection draws marks from here.
      added = added ? added : obj;
    }
  }
  return added;
}

void selectOnly(HWND canvas, DrawObject* obj) {
  EditingState& s = editingOf(canvas);
  // The old chain's marks are erased while the chain still holds them.
  if (s.document.selectionHead)
    drawSelectionMarks(canvas, s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  s.document.selectionHead = s.document.selectionTail = obj;
  obj->selNext = nullptr;
  s.mouseState = obj->kind == GROUP ? MANY_SELECTED : ONE_SELECTED;
  drawSelectionMarks(canvas, obj, MarkScope::ONE_OBJECT);
}

void removeFromSelection(HWND canvas, DrawObject* obj) {
  EditingState& s = editingOf(canvas);
  // Erased before unselect, in the style of the current mouseState.
  drawSelectionMarks(canvas, obj, MarkScope::ONE_OBJECT);
  unselect(s.document, obj);
  updateSelectionState(s);
  // When one object is left, its marks were drawn in the MANY_SELECTED style and must be redrawn
  // in the ONE_SELECTED one.
  if (marksHaveTwoStyles(s) && s.mouseState == ONE_SELECTED)
    restyleMarks(canvas, s, s.document.selectionHead, MANY_SELECTED, ONE_SELECTED);
}

void addToSelection(HWND canvas, DrawObject* obj) {
  EditingState& s = editingOf(canvas);
  if (marksHaveTwoStyles(s) && s.mouseState == ONE_SELECTED)
    restyleMarks(canvas, s, s.document.selectionHead, ONE_SELECTED, MANY_SELECTED);
  // If the head is reached walking next from `obj`, `obj` comes earlier in the drawing and becomes
  // the head; otherwise it goes to the tail. Only the head is compared: chain B, D plus A gives A,
  // B, D, but plus C gives B, D, C.
  if (liesAfter(obj, s.document.selectionHead)) {
    obj->selNext = s.document.selectionHead;
    s.document.selectionHead = obj;
  } else {
    appendToChain(s.document, obj);
  }
  s.mouseState = MANY_SELECTED;
  drawSelectionMarks(canvas, obj, MarkScope::ONE_OBJECT);
}

void emptySelection(HWND canvas) {
  EditingState& s = editingOf(canvas);
  if (s.document.selectionHead)
    drawSelectionMarks(canvas, s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  // mouseState and the objects' selNext are left as they are; the next relink resets selNext.
  s.document.selectionHead = s.document.selectionTail = nullptr;
}

void finishAreaSelection(HWND canvas, int x1, int y1, int x2, int y2) {
  EditingState& s = editingOf(canvas);
  Document& doc = s.document;
  // Taken before selectArea, since afterwards the chain may no longer hold a single object.
  DrawObject* single = doc.selectionHead && doc.selectionHead == doc.selectionTail &&
                               doc.selectionHead->kind != GROUP
                           ? doc.selectionHead
                           : nullptr;
  // The search starts at the object after drawingHead, so drawingHead itself is never picked up by
  // area.
  DrawObject* first = doc.drawingHead ? doc.drawingHead->next : nullptr;
  DrawObject* added = selectArea(doc, first, x1, y1, x2, y2);
  if (added && single && marksHaveTwoStyles(s))
    restyleMarks(canvas, s, single, ONE_SELECTED, MANY_SELECTED);
  updateSelectionState(s);
  if (added)
    drawSelectionMarks(canvas, added, MarkScope::WHOLE_CHAIN);
}

bool selectEverything(HWND canvas) {
  EditingState& s = editingOf(canvas);
  Document& doc = s.document;
  const DrawObject* first = doc.drawingHead ? doc.drawingHead->next : nullptr;
  // Checks for something pickable before emptying, so that with none the selection and its marks
  // stay as they were.
  while (first && isUnknownKind(first->kind))
    first = first->next;
  if (!first)
    return false;
  emptySelection(canvas);
  for (DrawObject* obj = doc.drawingHead->next; obj; obj = obj->next)
    if (!isUnknownKind(obj->kind)) // kept for the file's sake, never picked up
      appendToChain(doc, obj);
  updateSelectionState(s);
  drawSelectionMarks(canvas, doc.selectionHead, MarkScope::WHOLE_CHAIN);
  return true;
}
