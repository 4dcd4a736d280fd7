// The "SCROLLBAR" class: a scroll bar control that tells its parent WM_HSCROLL or
// WM_VSCROLL. Its range and position are set with SB_CTL (scroll_bar.h).
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/scroll_bar.h"
#include "platform/user/control_widgets.h"
#include "platform/user/controls_internal.h"
#include "platform/user/keyboard_input.h"
#include "platform/user/win_scroll_bar.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace user {

QWidget* makeScrollBarWidget(WindowRecord* rec) {
  Qt::Orientation orientation = (rec->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal;
  auto* bar = new WinScrollBar(rec, SB_CTL, orientation, rec->widget);
  bar->setRange(0, 0); // an empty range until the program sets one
  bar->setFocusPolicy(rec->style & WS_TABSTOP ? Qt::StrongFocus : Qt::NoFocus);
  rec->vscroll.min = rec->vscroll.max = rec->vscroll.pos = 0;
  rec->vscroll.bar = bar;
  return bar;
}

LRESULT scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_GETDLGCODE:
    return DLGC_WANTARROWS;
  case WM_KEYDOWN:
  case WM_KEYUP:
    forwardKeyToControl(window, message, wParam, lParam);
    return 0;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}

} // namespace user
