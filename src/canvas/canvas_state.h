// The canvas's own state, one per canvas window, and the operations its window
// procedure dispatches to. The window procedure (canvas_window) owns the state
// machine; creation (object_creation, creation_gesture) and the handle, vertex
// and arc-end gestures (stretching) are called from it with the pointer already
// converted.
#pragma once

#include <cstdint>

#include "canvas/editing_state.h"
#include "model/draw_object.h"
#include "platform/cursor.h"
#include "platform/gdi_types.h"
#include "platform/win_types.h"

constexpr int MAX_NEW_POINTS = 128;

struct CanvasState {
  // The pointer in drawing units after snapping (and, where a state applies
  // them, clamping and constraint), and the position before the last message.
  int16_t pointerX = 0, pointerY = 0;
  int16_t previousX = 0, previousY = 0;
  // The unsnapped position of the last press, for hit tests.
  int16_t pressX = 0, pressY = 0;
  // The gesture's fixed point (see the gestures).
  int16_t anchorX = 0, anchorY = 0;
  // What the press caught: handle 1..4, vertex index, or arc end 1 (start) / 2 (end).
  int16_t hitPart = 0;
  int16_t prevVertex = 0, nextVertex = 0;
  // Points collected while a POLY, UNPOLY or SPLINE is drawn.
  Point16 newPoints[MAX_NEW_POINTS] = {};
  int16_t newPointCount = 0;
  // isDirty when the new object's gesture began, for Esc.
  int16_t dirtyBefore = 0;

  // What a gesture shows on the screen, so that it is erased exactly as it was
  // drawn. A band from the anchor ends at bandEnd (the anchor itself when none
  // is shown: a band between equal points draws nothing). A move's or handle
  // gesture's feedback is drawn for feedbackAt while feedbackShown; nothing is
  // drawn at the press, where the objects themselves stand.
  Point16 bandEnd = {};
  bool feedbackShown = false;
  Point16 feedbackAt = {};

  // Made when the canvas is created, kept for its life.
  HPEN dotPen = nullptr;     // PS_DOT, width 0, black: bands and outlines
  HPEN dashDotPen = nullptr; // PS_DASHDOT, width 0, black: area selection, vertex drags
  HBRUSH nullBrush = nullptr;
  HCURSOR moveCursor = nullptr;
  HCURSOR stretchCursor = nullptr;
};

// A canvas window's state: what it edits (the editor's, shared) and its own
// gesture state.
struct Canvas {
  HWND window;
  EditingState& s;
  CanvasState gesture;
};

// Gives `window` a canvas state that edits `editing`; the window owns it until
// detachCanvas. The feedback pens are made here and deleted on detaching.
Canvas& attachCanvas(HWND window, EditingState& editing);
void detachCanvas(HWND window);

// The state of a canvas window (attached before).
Canvas& canvasOf(HWND window);
EditingState& editingOf(HWND window);

// --- Creation (object_creation, creation_gesture) ---------------------------------
// Press in IDLE with a drawing tool: starts the tool's gesture (text placement runs
// the text entry dialog at once).
void beginCreation(HWND canvas);
// Press in CREATING for POLY, UNPOLY, SPLINE: adds a point.
void addCreationPoint(HWND canvas, WPARAM wParam, LPARAM lParam);
// Mouse move and release in CREATING.
void trackCreation(HWND canvas);
void releaseCreation(HWND canvas);
// Double click or right press while a polygon is drawn: makes the object.
void finishPolygon(HWND canvas);
// Esc in CREATING: the band (and a polygon's edges) go, nothing is made, isDirty
// is as it was before the gesture, mouseState IDLE.
void cancelCreation(HWND canvas);
// Draws the band and a polygon's edges once more (erasing them, or showing them
// again after a scroll).
void invertCreationFeedback(HWND canvas);
// Moves (x, y) to a constrained direction from the anchor (45-degree steps for
// lines and polygon edges, squares for other shapes).
void constrainPoint(int anchorX, int anchorY, int16_t& x, int16_t& y, int kind);

// --- Handles, vertices, arc ends (stretching) ----------------------------------------
// Tries the first three rules of the press decision in a selection: a vertex of a
// single point object (editPoly), an end of a single arc (extendCurve), a corner
// handle of the first selected object. Returns true when one of the gestures started.
bool beginHandleGesture(HWND canvas);
// Mouse move and release in STRETCHING, VERTEX_DRAG, SPLINE_VERTEX_DRAG, ARC_END_DRAG.
void trackHandleGesture(HWND canvas);
void releaseHandleGesture(HWND canvas);
// Esc: the feedback goes and the object stays as it was; mouseState from the
// selection.
void cancelHandleGesture(HWND canvas);
// Draws the gesture's feedback once more (erasing it, or showing it again after a
// scroll).
void invertHandleFeedback(HWND canvas);
