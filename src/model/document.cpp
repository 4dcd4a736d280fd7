/*
 * Links top-level objects into and out of a document's drawing list and checks the document's
 * links. spliceIntoDrawing does the linking for appendToDrawing; unlinkFromDrawing and
 * replaceInDrawing mirror it. Each of them moves drawingTail when the touched object has no
 * follower. documentLinkFault walks the drawing list, every group's children and the selection
 * chain, and returns the first fault it meets as text; checkDocumentLinks asserts on that text in
 * debug builds.
 */
#include "model/document.h"

#include <cassert>
#include <cstdio>
#include <unordered_set>

#include "model/object_list.h"

bool createDrawingList(Document& doc) {
  DrawObject* head = newObject(LIST_HEAD, 0);
  if (!head)
    return false;
  doc.drawingHead = doc.drawingTail = head;
  return true;
}

// The undo snapshot is chained through selNext, so it is freed along that link; the drawing and
// library lists run through next.
void freeDocumentLists(Document& doc) {
  freeObjects(doc.drawingHead, Links::NEXT);
  doc.drawingHead = doc.drawingTail = nullptr;
  doc.selectionHead = doc.selectionTail = nullptr;
  freeObjects(doc.undoList, Links::SEL_NEXT);
  doc.undoList = nullptr;
  freeObjects(doc.libraryHead, Links::NEXT);
  doc.libraryHead = doc.libraryCurrent = nullptr;
  doc.libraryOpen = 0;
}

void appendToDrawing(Document& doc, DrawObject* obj) {
  spliceIntoDrawing(doc, doc.drawingTail, obj, obj);
}

// Whatever followed `pred` now follows `last`. Example: splicing A..B after the sentinel S of S,X
// gives S,A,B,X; splicing after X, the tail, makes B the new drawingTail.
void spliceIntoDrawing(Document& doc, DrawObject* pred, DrawObject* first, DrawObject* last) {
  DrawObject* follower = pred->next;
  pred->next = first;
  first->prev = pred;
  last->next = follower;
  if (follower)
    follower->prev = last;
  else
    doc.drawingTail = last;
}

// obj->prev is never null for a top-level object, because the sentinel precedes the first one, so
// only the follower needs a check.
void unlinkFromDrawing(Document& doc, DrawObject* obj) {
  obj->prev->next = obj->next;
  if (obj->next)
    obj->next->prev = obj->prev;
  else
    doc.drawingTail = obj->prev;
}

void replaceInDrawing(Document& doc, DrawObject* obj, DrawObject* replacement) {
  replacement->prev = obj->prev;
  replacement->next = obj->next;
  obj->prev->next = replacement;
  if (obj->next)
    obj->next->prev = replacement;
  else
    doc.drawingTail = replacement;
}

namespace {

// Text longer than the 96-byte buffer is cut by snprintf; a null object shows kind -1.
std::string describe(const char* what, const DrawObject* obj) {
  char text[96];
  std::snprintf(text, sizeof text, "%s (object %p, kind %d)", what, static_cast<const void*>(obj),
                obj ? obj->kind : -1);
  return text;
}

// A group's children: next/prev both ways, selNext the same as next, and
// the same again for groups inside. `depth` bounds the walk on a damaged list.
std::string childListFault(const DrawObject* group, int depth) {
  // Without this bound, a group that contains itself would recurse until the stack ran out.
  if (depth > 1000)
    return describe("groups nested without end", group);
  const DrawObject* prev = nullptr;
  for (const DrawObject* c = group->child; c; prev = c, c = c->next) {
    if (prev && c->prev != prev)
      return describe("child's prev is not the child before it", c);
    // Inside a group, selNext is the next child, so it must always equal next.
    if (c->selNext != c->next)
      return describe("child's selNext differs from its next", c);
    if (c->kind == GROUP)
      if (std::string fault = childListFault(c, depth + 1); !fault.empty())
        return fault;
  }
  return {};
}

} // namespace

std::string documentLinkFault(const Document& doc) {
  if (!doc.drawingHead)
    return doc.drawingTail || doc.selectionHead ? "objects without a drawing list" : "";
  if (doc.drawingHead->kind != LIST_HEAD)
    return describe("drawingHead is not a sentinel", doc.drawingHead);
  std::unordered_set<const DrawObject*> topLevel;
  const DrawObject* last = doc.drawingHead;
  // A revisited object means the list loops back on itself; the set stops the walk there instead
  // of running forever.
  for (const DrawObject* obj = doc.drawingHead->next; obj; last = obj, obj = obj->next) {
    if (obj->prev != last)
      return describe("prev is not the object before it", obj);
    if (!topLevel.insert(obj).second)
      return describe("the drawing list runs in a circle", obj);
    if (obj->kind == GROUP)
      if (std::string fault = childListFault(obj, 0); !fault.empty())
        return fault;
  }
  // On an empty drawing `last` is still the sentinel, so drawingTail must then equal drawingHead.
  if (doc.drawingTail != last)
    return describe("drawingTail is not the last object", doc.drawingTail);
  std::unordered_set<const DrawObject*> selected;
  const DrawObject* selLast = nullptr;
  for (const DrawObject* obj = doc.selectionHead; obj; selLast = obj, obj = obj->selNext) {
    // The topLevel set also guarantees that every selected object is still linked into the drawing
    // list.
    if (!topLevel.count(obj))
      return describe("the selection holds an object that is not top-level", obj);
    if (!selected.insert(obj).second)
      return describe("the selection holds an object twice", obj);
  }
  if (doc.selectionTail != selLast)
    return describe("selectionTail is not the last selected object", doc.selectionTail);
  return {};
}

void checkDocumentLinks([[maybe_unused]] const Document& doc) {
#ifndef NDEBUG
  std::string fault = documentLinkFault(doc);
  if (!fault.empty())
    std::fprintf(stderr, "document links: %s\n", fault.c_str());
  assert(fault.empty());
#endif
}
