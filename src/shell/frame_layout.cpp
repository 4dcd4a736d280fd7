/*
 * Turns the document's size and the view's zoom into canvas size, scroll ranges, scroll steps and
 * zoom-keeping scroll positions. A drawing unit becomes zoomFactor / 4 device pixels. Only
 * layoutFrame writes back to editorState: the canvas size and the scroll position limited to the
 * new ranges. The other functions just return values.
 */
#include "shell/frame_layout.h"

#include <algorithm>

#include "platform/user_messages.h"
#include "shell/editor_state.h"

FrameLayout layoutFrame(int width, int height) {
  EditorState& s = editorState;
  const int zoom = s.view.zoomFactor;
  // E.g. drawingWidth 800 at zoom 2 gives an extent of 400 pixels.
  const int extentX = s.document.settings.drawingWidth * zoom / 4;
  const int extentY = s.document.settings.drawingHeight * zoom / 4;
  FrameLayout layout{};
  layout.canvasWidth = std::min(width - PALETTE_WIDTH, extentX);
  layout.canvasHeight = std::min(height, extentY);
  // When the zoomed drawing fits, the range is 0 and the bar is hidden, never negative.
  layout.scrollMaxX = std::max(extentX - layout.canvasWidth, 0);
  layout.scrollMaxY = std::max(extentY - layout.canvasHeight, 0);
  s.view.canvasWidth = static_cast<int16_t>(layout.canvasWidth);
  s.view.canvasHeight = static_cast<int16_t>(layout.canvasHeight);
  // E.g. scrollX 300 with a new scrollMaxX of 100 becomes 100.
  s.view.scrollX =
      static_cast<int16_t>(std::max(std::min<int>(s.view.scrollX, layout.scrollMaxX), 0));
  s.view.scrollY =
      static_cast<int16_t>(std::max(std::min<int>(s.view.scrollY, layout.scrollMaxY), 0));
  return layout;
}

int scrollChange(int code, int thumb, int position, int max) {
  const int zoom = editorState.view.zoomFactor;
  int requested = 0;
  switch (code) {
  case SB_LINEUP:
    requested = -2 * zoom;
    break;
  case SB_LINEDOWN:
    requested = 2 * zoom;
    break;
  case SB_PAGEUP:
    requested = -12 * zoom;
    break;
  case SB_PAGEDOWN:
    requested = 12 * zoom;
    break;
  case SB_THUMBPOSITION:
  case SB_THUMBTRACK: // the view follows the thumb while it is dragged
    requested = thumb - position;
    break;
  case SB_TOP:
    requested = -position;
    break;
  case SB_BOTTOM:
    requested = max - position;
    break;
  default:
    break;
  }
  // E.g. SB_LINEUP at zoom 4 asks for -8. At position 5 it is limited to -5.
  return std::max(std::min(requested, max - position), -position);
}

POINT zoomedScroll(int oldFactor, int newFactor, int width, int height) {
  const EditorState& s = editorState;
  if (s.document.selectionHead) {
    const Bounds16& b = s.document.selectionHead->bounds;
    // The first selected object's centre in new pixels is (left + right) / 2 * newFactor / 4. Half
    // the width taken from the frame is subtracted from it.
    return {(b.left + b.right) * newFactor / 8 - (width - 23) / 2,
            (b.top + b.bottom) * newFactor / 8 - (height + 1) / 2};
  }
  // The old view centre rescaled, e.g. centre 400 at factor 2 becomes 800 at factor 4.
  return {(s.view.canvasWidth / 2 + s.view.scrollX) * newFactor / oldFactor - (width - 23) / 2,
          (s.view.canvasHeight / 2 + s.view.scrollY) * newFactor / oldFactor - (height + 1) / 2};
}

POINT zoomedScrollAround(int oldFactor, int newFactor, POINT fixed) {
  const ViewState& v = editorState.view;
  // Within 16 bits: a jump from 25 % to 400 % far right would pass them.
  auto place = [&](int at, int scroll) {
    // E.g. at 100, scroll 200, factor 1 to 2: (300) * 2 - 100 = 500, so the point stays at canvas
    // x 100.
    return std::clamp((at + scroll) * newFactor / oldFactor - at, -32768, 32767);
  };
  return {place(fixed.x, v.scrollX), place(fixed.y, v.scrollY)};
}
