// What the canvas edits with: the document, its view, the tools and modes, the
// defaults for new objects and the windows the canvas works with. The shell's
// editor state is built on it and hands it to the canvas when creating it.
#pragma once

#include <cstdint>

#include "model/document.h"
#include "model/draw_object.h"
#include "platform/cursor.h"
#include "platform/gdi_types.h"
#include "platform/win_types.h"
#include "render/view_state.h"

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

struct EditingState {
  Document document;
  ViewState view;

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

  // Windows and cursors.
  HWND canvasWindow = nullptr;
  HWND coordBox = nullptr;
  HWND paletteButtons[TOOL_COUNT] = {};
  HCURSOR arrowCursor = nullptr;
  HCURSOR crossCursor = nullptr;
  HCURSOR canvasCursor = nullptr; // the cursor the canvas shows
  HCURSOR toolCursor = nullptr;   // the current tool's cursor, shown again on release
};

// Whether objects are selected (ONE_SELECTED or MANY_SELECTED).
inline bool selectionExists(const EditingState& s) {
  return s.mouseState == ONE_SELECTED || s.mouseState == MANY_SELECTED;
}
