// The "STATIC" class: texts, icons, rectangles and frames, drawn on the control's own
// surface so that a dialog can also draw into it with GetDC.
#include <QPainter>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/user/controls_internal.h"
#include "platform/user/cursor_internal.h"
#include "platform/user/text_codec.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/window.h"
#include "platform/window_paint.h"

namespace user {
namespace {

DWORD typeOf(const WindowRecord* rec) { return rec->style & SS_TYPEMASK; }

// Text is always top-aligned. Centred, right-aligned and default left text wraps at words, while
// SS_LEFTNOWORDWRAP and SS_SIMPLE do not. Unless SS_NOPREFIX is set, an ampersand marks a
// mnemonic.
int textFlags(DWORD style) {
  int flags = Qt::AlignTop;
  switch (style & SS_TYPEMASK) {
  case SS_CENTER:
    flags |= Qt::AlignHCenter | Qt::TextWordWrap;
    break;
  case SS_RIGHT:
    flags |= Qt::AlignRight | Qt::TextWordWrap;
    break;
  case SS_LEFTNOWORDWRAP:
  case SS_SIMPLE:
    flags |= Qt::AlignLeft;
    break;
  default:
    flags |= Qt::AlignLeft | Qt::TextWordWrap;
    break;
  }
  flags |= (style & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
  return flags;
}

void paintContent(WindowRecord* rec, QPainter& p, QRect area) {
  DWORD type = typeOf(rec);
  bool enabled = !(rec->style & WS_DISABLED);
  switch (type) {
  case SS_BLACKRECT:
    p.fillRect(area, Qt::black);
    return;
  case SS_GRAYRECT:
    p.fillRect(area, Qt::gray);
    return;
  case SS_WHITERECT:
    p.fillRect(area, Qt::white);
    return;
  case SS_BLACKFRAME:
  case SS_GRAYFRAME:
  case SS_WHITEFRAME:
    p.setPen(type == SS_BLACKFRAME ? Qt::black : type == SS_GRAYFRAME ? Qt::gray : Qt::white);
    // A one-pixel pen drawRect covers one pixel past the right and bottom edges, so the rect is
    // shrunk first: a 10x10 area gets a frame on pixels 0 to 9.
    p.drawRect(area.adjusted(0, 0, -1, -1));
    return;
  case SS_ICON:
    // A window without an instance looks the icon up under instance 1. The icon's name is the
    // window text, and the icon is drawn at the top-left corner.
    if (HICON icon = LoadIcon(rec->instance ? rec->instance : reinterpret_cast<HINSTANCE>(1),
                              rec->text.c_str()))
      p.drawImage(0, 0, icon->image);
    return;
  default:
    p.setFont(systemFont());
    // A disabled window shows gray text. WM_ENABLE invalidates the control, so the colour follows
    // the state.
    p.setPen(enabled ? Qt::black : Qt::gray);
    p.drawText(area, textFlags(rec->style), toQString(rec->text.c_str()));
    return;
  }
}

void paintStatic(HWND window) {
  PAINTSTRUCT ps;
  if (!BeginPaint(window, &ps))
    return;
  WindowRecord* rec = live(window);
  {
    QPainter p(&rec->surface);
    // The painter is shifted by minus surfaceOrigin: with an origin of (5,3), client point (5,3)
    // lands on surface pixel (0,0).
    if (!rec->surfaceOrigin.isNull())
      p.translate(-rec->surfaceOrigin);
    QRect area(QPoint(0, 0), clientSize(rec));
    // rcPaint's right and bottom are exclusive, but QRect's two-point form is inclusive, hence the
    // minus one: a paint rect of 0,0,20,10 clips to 20x10 pixels.
    p.setClipRect(QRect(QPoint(ps.rcPaint.left, ps.rcPaint.top),
                        QPoint(ps.rcPaint.right - 1, ps.rcPaint.bottom - 1)));
    paintContent(rec, p, area);
  }
  // The brace above ends the painter before EndPaint, so the surface is no longer being painted
  // when the paint cycle closes.
  EndPaint(window, &ps);
}

} // namespace

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = live(window);
  if (!rec)
    return 0;
  switch (message) {
  case WM_CREATE:
    if (typeOf(rec) == SS_ICON) // an icon control takes the icon's size
      MoveWindow(window, rec->rect.left, rec->rect.top, 32, 32, FALSE);
    return 0;
  case WM_PAINT:
    paintStatic(window);
    return 0;
  case WM_SETTEXT:
    DefWindowProc(window, message, wParam, lParam);
    // Storing the text does not repaint by itself, so the whole client area is invalidated and
    // erased.
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
  case WM_ENABLE:
    InvalidateRect(window, nullptr, TRUE);
    return 0;
  case WM_GETDLGCODE:
    return DLGC_STATIC;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}

} // namespace user
