/*
 * Implements the Win32 scroll range and position calls over the state a window record keeps for
 * its horizontal and vertical bars. SetScrollRange orders and stores the range, clamps the
 * position into it, creates the window's bar widget if missing, and shows or hides it.
 * SetScrollPos clamps the position and pushes it to any existing widget. A scroll bar control uses
 * its record's vertical state and is never created or shown here. The getters read the stored
 * state and fail for an unknown window or bar.
 */
#include "platform/scroll_bar.h"

#include <algorithm>

#include "platform/user/win_scroll_bar.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace {

using namespace user;

// A scroll bar control keeps its state where a window keeps its vertical bar.
ScrollBarState* stateOf(WindowRecord* rec, int bar) {
  // Null for a dead window, an unknown bar code, or SB_CTL on a window that is not a scroll bar
  // control; every caller treats null as failure.
  if (!rec)
    return nullptr;
  switch (bar) {
  case SB_HORZ:
    return &rec->hscroll;
  case SB_VERT:
    return &rec->vscroll;
  case SB_CTL:
    return rec->windowClass->builtin == BuiltinClass::ScrollBar ? &rec->vscroll : nullptr;
  default:
    return nullptr;
  }
}

// A window's own bar is made when the program first gives it a range.
WinScrollBar* ensureBar(WindowRecord* rec, int bar, ScrollBarState* state) {
  // Only SB_HORZ and SB_VERT bars of a window that has a widget are made here, and they start
  // hidden; showWindowBar decides visibility.
  if (!state->bar && bar != SB_CTL && rec->widget) {
    state->bar =
        new WinScrollBar(rec, bar, bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, rec->widget);
    state->bar->hide();
  }
  return state->bar;
}

void showWindowBar(WindowRecord* rec, int bar, bool show) {
  ScrollBarState* state = stateOf(rec, bar);
  // Returns when there is no widget or it already has the wanted visibility, so the style bit and
  // relayout change only on a real switch.
  if (!state->bar || state->bar->isHidden() == !show)
    return;
  DWORD styleBit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
  rec->style = show ? rec->style | styleBit : rec->style & ~styleBit;
  state->bar->setVisible(show);
  relayout(rec); // the client area changes: WM_SIZE
}

} // namespace

BOOL SetScrollRange(HWND window, int bar, int min, int max, BOOL redraw) {
  WindowRecord* rec = live(window);
  ScrollBarState* state = stateOf(rec, bar);
  if (!state)
    return FALSE;
  // Reversed bounds are swapped: 10..0 is stored as 0..10.
  if (max < min)
    std::swap(min, max);
  state->min = min;
  state->max = max;
  state->pos = std::clamp(state->pos, min, max);
  if (WinScrollBar* widget = ensureBar(rec, bar, state)) {
    widget->setRange(min, max);
    widget->setProgramPosition(state->pos);
    if (redraw)
      widget->update();
  }
  // An empty range hides a window's bar: 0..0 hides it and 0..100 shows it.
  if (bar != SB_CTL)
    showWindowBar(rec, bar, min != max);
  return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, int* min, int* max) {
  ScrollBarState* state = stateOf(live(window), bar);
  if (!state)
    return FALSE;
  if (min)
    *min = state->min;
  if (max)
    *max = state->max;
  return TRUE;
}

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
  WindowRecord* rec = live(window);
  ScrollBarState* state = stateOf(rec, bar);
  if (!state)
    return 0;
  int previous = state->pos;
  state->pos = std::clamp(position, state->min, state->max);
  if (state->bar) {
    state->bar->setProgramPosition(state->pos);
    if (redraw)
      state->bar->update();
  }
  return previous;
}

int GetScrollPos(HWND window, int bar) {
  ScrollBarState* state = stateOf(live(window), bar);
  return state ? state->pos : 0;
}
