// The frame's arithmetic: laying the canvas out beside the tool column, the
// scroll ranges, scroll steps and the view centre kept across a zoom. Works on
// the view state in `editorState`; the frame applies the results to windows.
#pragma once

#include "platform/win_types.h"
#include "resources/tool_button_face.h"

// Width of the tool column left of the canvas: one button.
constexpr int PALETTE_WIDTH = TOOL_BUTTON_SIZE;

struct FrameLayout {
  int canvasWidth, canvasHeight; // never larger than the zoomed drawing
  int scrollMaxX, scrollMaxY;    // ranges 0 .. max; 0 .. 0 hides the bar
};

// Lays the canvas out for a frame client area of width x height: sets
// canvasWidth/Height and limits scrollX/Y to the new ranges.
FrameLayout layoutFrame(int width, int height);

// The change in device pixels that a scroll bar code asks for at this zoom,
// limited so that the position stays within 0 .. max. `thumb` is the thumb
// position of SB_THUMBPOSITION and SB_THUMBTRACK: the view follows the thumb
// while it is dragged. SB_TOP and SB_BOTTOM go to the ends.
int scrollChange(int code, int thumb, int position, int max);

// The scroll position that keeps the view centred when the zoom changes from
// `oldFactor` to `newFactor` (zoomFactor already holds the new one), for a frame
// client area of width x height. With a selection it centres on the first
// selected object. Not yet limited to the ranges: the layout does that.
POINT zoomedScroll(int oldFactor, int newFactor, int width, int height);

// The scroll position that keeps the drawing point at canvas position `fixed`
// there when the zoom changes from `oldFactor` to `newFactor`. Not yet limited to
// the ranges.
POINT zoomedScrollAround(int oldFactor, int newFactor, POINT fixed);
