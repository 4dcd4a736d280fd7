#include "shell/view_wheel.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/user.h"
#include "render/view_state.h"
#include "shell/editor_state.h"
#include "shell/frame_layout.h"
#include "shell/layout_commands.h"

namespace {

// Lines scrolled per notch, as desktops commonly set it.
constexpr int WHEEL_LINES = 3;

// What finer wheels turned short of a whole step, per use: vertical and
// horizontal scrolling, zooming.
int scrollRestV = 0, scrollRestH = 0, zoomRest = 0;

// Adds `delta` to `rest` and takes the whole steps of `unit` out: positive for
// turns away from the user (or to the right). A turn the other way starts afresh.
int takeSteps(int& rest, int delta, int unit) {
  if ((rest > 0 && delta < 0) || (rest < 0 && delta > 0))
    rest = 0;
  rest += delta;
  const int steps = rest / unit;
  rest -= steps * unit;
  return steps;
}

int zoomIndex(int factor) {
  for (int i = 0; i < static_cast<int>(std::size(ZOOM_FACTORS)); ++i)
    if (ZOOM_FACTORS[i] == factor)
      return i;
  return -1;
}

void zoomBySteps(HWND frame, int steps, LPARAM lParam) {
  EditorState& s = editorState;
  // A gesture draws its feedback for the view it began in.
  if (steps == 0 || (s.mouseState != IDLE && !selectionExists(s)))
    return;
  const int last = static_cast<int>(std::size(ZOOM_FACTORS)) - 1;
  const int index = std::clamp(zoomIndex(s.view.zoomFactor) + steps, 0, last);
  POINT pointer{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(s.canvasWindow, &pointer);
  zoomAround(frame, ZOOM_FACTORS[index], pointer);
}

} // namespace

void wheelView(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam), keys = GET_KEYSTATE_WPARAM(wParam);
  if (message == WM_MOUSEWHEEL && (keys & MK_CONTROL)) {
    zoomBySteps(frame, takeSteps(zoomRest, delta, WHEEL_DELTA), lParam);
    return;
  }
  const bool sideways = message == WM_MOUSEHWHEEL || (keys & MK_SHIFT);
  // Away from the user scrolls up; a horizontal wheel turned right scrolls right,
  // and Shift turns the wheel's up into left.
  const int lines =
      takeSteps(sideways ? scrollRestH : scrollRestV, message == WM_MOUSEHWHEEL ? delta : -delta,
                WHEEL_DELTA / WHEEL_LINES);
  if (lines == 0)
    return;
  // The lines in one scroll, so that the uncovered strip is painted once; the
  // frame keeps the position within its range.
  const int line = scrollChange(SB_LINEDOWN, 0, 0, INT16_MAX);
  const int from = sideways ? editorState.view.scrollX : editorState.view.scrollY;
  const int to = std::clamp(from + lines * line, 0, int(INT16_MAX));
  SendMessage(frame, sideways ? WM_HSCROLL : WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(to, 0));
}

void resetWheel() { scrollRestV = scrollRestH = zoomRest = 0; }
