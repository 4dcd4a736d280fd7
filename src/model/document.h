// The document: the drawing list, the selection, the undo snapshot, the open
// library, the drawing's settings and where it is kept. One is edited at a
// time; the editor's state owns it and lower layers take it as a parameter.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/draw_object.h"

// Longest name from the command line that is shown as it was given, in bytes;
// a longer one shows its file part. The file itself is always named by the
// whole path (Document::filePath).
constexpr int FILE_NAME_MAX = 64;
// The name of a drawing that was never saved.
constexpr char UNTITLED_FILE_NAME[] = "noname.qlr";
// The largest drawing width, height or grid spacing, in drawing units.
constexpr int DRAWING_EXTENT_MAX = 2047;

// A drawing dimension as the editor uses it: 1..DRAWING_EXTENT_MAX.
inline int16_t clampDrawingExtent(int value) {
  return static_cast<int16_t>(std::clamp(value, 1, DRAWING_EXTENT_MAX));
}

// The drawing settings, stored in every drawing file in this order.
struct DrawingSettings {
  int16_t drawingWidth = 800;
  int16_t drawingHeight = 600;
  int16_t majorGridX = 80;
  int16_t majorGridY = 80;
  int16_t minorGridX = 10;
  int16_t minorGridY = 10;
  int16_t showGrid = 0;   // 0 or -1 (any non-zero value means shown)
  int16_t snapToGrid = 0; // 0 or -1 (any non-zero value means on)
  friend bool operator==(const DrawingSettings&, const DrawingSettings&) = default;
};

struct Document {
  // drawingHead (the LIST_HEAD sentinel) owns the drawing list, which runs
  // through `next` to drawingTail. The selection chain owns nothing.
  DrawObject* drawingHead = nullptr;
  DrawObject* drawingTail = nullptr;
  DrawObject* selectionHead = nullptr;
  DrawObject* selectionTail = nullptr;
  DrawObject* undoList = nullptr; // owned detached chain
  DrawObject* libraryHead = nullptr;
  DrawObject* libraryCurrent = nullptr;
  int16_t libraryOpen = 0;
  std::string fileName = UNTITLED_FILE_NAME; // the name shown in titles and messages
  // The absolute path the drawing was loaded from or last saved to; empty
  // while it has none, so that Save must ask where to write.
  std::string filePath;
  int16_t isDirty = 0;

  DrawingSettings settings;
};

// --- The drawing list of a document ---------------------------------------------
// These keep drawingHead, drawingTail and the links both ways right; nothing else
// links top-level objects by hand.

// Gives an empty document its drawing list (the sentinel). False when memory
// runs out; the document is then unchanged.
bool createDrawingList(Document& doc);

// Frees the drawing list, the undo snapshot and the library list, and empties
// the selection. The settings and the file name stay.
void freeDocumentLists(Document& doc);

// Links the detached object `obj` (its `next` ignored) at the end of the drawing.
void appendToDrawing(Document& doc, DrawObject* obj);

// Links the detached chain `first`..`last` (linked through next/prev) after
// `pred`, an object of the drawing list or its sentinel.
void spliceIntoDrawing(Document& doc, DrawObject* pred, DrawObject* first, DrawObject* last);

// Unlinks `obj` from the drawing list (its own links are left as they were).
void unlinkFromDrawing(Document& doc, DrawObject* obj);

// Puts the detached `replacement` where `obj` is in the drawing list; `obj` is
// then detached (its own links are left as they were).
void replaceInDrawing(Document& doc, DrawObject* obj, DrawObject* replacement);

// What is wrong with the document's links, or an empty string: the drawing list
// and every group's children linked the same both ways (and through selNext in
// a group), drawingTail the last object, the selection chain threading only
// top-level objects of the drawing, each once, ending at selectionTail.
std::string documentLinkFault(const Document& doc);

// documentLinkFault as an assertion in debug builds; nothing in release builds.
void checkDocumentLinks(const Document& doc);
