// The editor's shared state: the document, the drawing settings, tools, modes
// and the defaults for new objects. One instance, `editorState`; tests reset it
// to its start-up values with resetEditorState().
#pragma once

#include <cstdint>

#include "model/draw_object.h"
#include "platform/cursor.h"
#include "platform/gdi_types.h"
#include "platform/win_types.h"

constexpr int FILE_NAME_MAX = 64;

// The canvas gesture state. Outside the canvas only IDLE, ONE_SELECTED and
// MANY_SELECTED are tested or set: a selection exists in the last two.
enum MouseState : int16_t {
  IDLE = 0,
  AREA_SELECT = 1,
  ONE_SELECTED = 2,
  MANY_SELECTED = 3,
  MOVING = 4,
  STRETCHING = 5,
  VERTEX_DRAG = 6,
  ARC_END_DRAG = 7,
  CREATING = 8,
  SPLINE_VERTEX_DRAG = 9,
};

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

struct EditorState {
  // Document. drawingHead owns the drawing list; the selection chain owns nothing.
  DrawObject* drawingHead = nullptr;
  DrawObject* drawingTail = nullptr;
  DrawObject* selectionHead = nullptr;
  DrawObject* selectionTail = nullptr;
  DrawObject* undoList = nullptr; // owned detached chain
  DrawObject* libraryHead = nullptr;
  DrawObject* libraryCurrent = nullptr;
  int16_t libraryOpen = 0;
  char fileName[FILE_NAME_MAX + 1] = "noname.qlr";
  int16_t isDirty = 0;

  DrawingSettings settings;

  // View: a drawing unit is zoomFactor / 4 device pixels; the scroll position
  // and the canvas size are in device pixels.
  int16_t zoomFactor = 4;
  int16_t scrollX = 0;
  int16_t scrollY = 0;
  int16_t canvasWidth = 0;
  int16_t canvasHeight = 0;

  // Tools and modes.
  int16_t mouseState = IDLE;
  int16_t currentTool = 0;
  int16_t toolOneShot = 0;
  int16_t constrain = 0;
  int16_t editPoly = 1;
  int16_t extendCurve = 1;
  int16_t textEditMode = 217;
  int16_t duplicateMode = 0;
  int16_t duplicateOffsetX = 0;
  int16_t duplicateOffsetY = 0;

  // Defaults given to new objects.
  int16_t defaultPenStyle = 0;
  int16_t defaultPenWidth = 0;
  COLORREF defaultPenColor = 0;
  int16_t defaultBrushStyle = 1;
  int16_t defaultBrushHatch = 5;
  COLORREF defaultBrushColor = 0;
  int16_t defaultArrowFlags = 0;
  int16_t defaultArrowStyle = 0;
  int16_t textFace = 61;
  int16_t textStyle = 70;
  int16_t textSize = 13;

  // Windows and resources.
  HWND mainWindow = nullptr;
  HWND canvasWindow = nullptr;
  HWND coordBox = nullptr;
  HMENU mainMenu = nullptr;
  HBITMAP patternBitmaps[10] = {}; // FILL1..FILL10, loaded at start-up (resources/pattern_bitmaps)
  HWND paletteButtons[TOOL_COUNT] = {};
  HCURSOR arrowCursor = nullptr;
  HCURSOR crossCursor = nullptr;
  HCURSOR canvasCursor = nullptr; // the cursor the canvas shows
  HCURSOR toolCursor = nullptr;   // the current tool's cursor, shown again on release
};

extern EditorState editorState;

// Puts every field back to its start-up value. Frees nothing: the caller frees
// the lists it owns first.
void resetEditorState();

// Whether objects are selected (ONE_SELECTED or MANY_SELECTED).
inline bool selectionExists() {
  return editorState.mouseState == ONE_SELECTED || editorState.mouseState == MANY_SELECTED;
}
