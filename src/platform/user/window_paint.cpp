#include <QPainter>
#include <QWidget>

#include "platform/gdi.h"
#include "platform/gdi/raster_surface.h"
#include "platform/message_queue.h"
#include "platform/user/client_widget.h"
#include "platform/user/paint_internal.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_registry.h"
#include "platform/window.h"
#include "platform/window_paint.h"

namespace user {
namespace {

QRect toQRect(const RECT& r) {
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

RECT toRECT(const QRect& r) {
  return r.isEmpty() ? RECT{} : RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

QRect clientQRect(const WindowRecord* rec) { return QRect(QPoint(0, 0), clientSize(rec)); }

bool needsPaint(const WindowRecord* rec) { return !rec->updateRegion.isEmpty(); }

HWND searchTree(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec || !(rec->style & WS_VISIBLE))
    return nullptr;
  if (needsPaint(rec))
    return rec;
  for (HWND child : rec->children)
    if (HWND found = searchTree(child))
      return found;
  return nullptr;
}

// The children that lie under `region` of the parent get their part of it too, unless
// the parent clips its children out of its own painting.
void invalidateChildren(WindowRecord* rec, const QRegion& region, bool erase) {
  if (rec->style & WS_CLIPCHILDREN)
    return;
  for (HWND child : rec->children) {
    WindowRecord* c = live(child);
    if (!c || !(c->style & WS_VISIBLE) || !c->widget)
      continue;
    QPoint origin = QPoint(c->rect.left, c->rect.top) + clientOffset(c);
    QRegion part = region.translated(-origin);
    invalidateRegion(c, part, erase);
  }
}

} // namespace

HWND findWindowToPaint(HWND filter) {
  if (filter) {
    WindowRecord* rec = live(filter);
    return rec && IsWindowVisible(filter) && needsPaint(rec) ? rec : nullptr;
  }
  for (HWND top : allWindows())
    if (!isChildWindow(top))
      if (HWND found = searchTree(top))
        return found;
  return nullptr;
}

void validateAfterUnhandledPaint(HWND window) {
  WindowRecord* rec = live(window);
  if (rec && needsPaint(rec)) {
    rec->updateRegion = QRegion();
    rec->eraseNeeded = false;
  }
}

void invalidateRegion(WindowRecord* rec, const QRegion& region, bool erase) {
  if (rec->surface.isNull())
    return; // toolkit controls paint themselves
  QRegion part = region.intersected(clientQRect(rec));
  if (!part.isEmpty()) {
    rec->updateRegion += part;
    rec->eraseNeeded = rec->eraseNeeded || erase;
    wakeQueue();
  }
  invalidateChildren(rec, region, erase);
}

void resizeSurface(WindowRecord* rec, QSize size, bool redraw) {
  if (rec->surface.isNull() || rec->surface.size() == size)
    return;
  QSize old = rec->surface.size();
  QImage next(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  next.fill(Qt::white);
  {
    QPainter p(&next);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, rec->surface);
  }
  rec->surface = next;
  rec->updateRegion &= QRect(QPoint(0, 0), size);
  if (!redraw)
    return;
  UINT classStyle = rec->windowClass ? rec->windowClass->style : 0;
  bool redrawAll = ((classStyle & CS_HREDRAW) && size.width() != old.width()) ||
                   ((classStyle & CS_VREDRAW) && size.height() != old.height());
  QRegion uncovered = redrawAll ? QRegion(QRect(QPoint(0, 0), size))
                                : QRegion(QRect(QPoint(0, 0), size)) - QRect(QPoint(0, 0), old);
  if (!uncovered.isEmpty()) {
    rec->updateRegion += uncovered;
    rec->eraseNeeded = true;
    wakeQueue();
  }
}

void showSurface(WindowRecord* rec) {
  if (rec->client)
    rec->client->update();
}

void installWindowSurfaces() {
  WindowSurfaces surfaces;
  surfaces.surfaceOf = [](HWND window) -> QImage* {
    WindowRecord* rec = live(window);
    return rec && !rec->surface.isNull() ? &rec->surface : nullptr;
  };
  surfaces.show = [](HWND window) {
    if (WindowRecord* rec = live(window))
      showSurface(rec);
  };
  setWindowSurfaces(surfaces);
}

} // namespace user

using namespace user;

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  WindowRecord* rec = live(window);
  if (!rec || !paint || rec->surface.isNull())
    return nullptr;
  QRect bounds = rec->updateRegion.boundingRect();
  bool erase = rec->eraseNeeded;
  rec->updateRegion = QRegion();
  rec->eraseNeeded = false;
  HDC dc = createSurfaceDC(&rec->surface);
  if (!dc)
    return nullptr;
  paint->hdc = dc;
  paint->rcPaint = toRECT(bounds);
  // GDI clips to one rectangle: the update region's bounding box.
  IntersectClipRect(dc, paint->rcPaint.left, paint->rcPaint.top, paint->rcPaint.right,
                    paint->rcPaint.bottom);
  paint->fErase =
      erase ? !SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) : FALSE;
  return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (!paint || !paint->hdc)
    return FALSE;
  ReleaseDC(window, paint->hdc);
  return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (!window) {
    for (HWND top : topLevelWindows())
      InvalidateRect(top, nullptr, erase);
    return TRUE;
  }
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  QRegion region = rect ? QRegion(toQRect(*rect)) : QRegion(clientQRect(rec));
  invalidateRegion(rec, region, erase);
  return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect) {
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  if (!rect) {
    rec->updateRegion = QRegion();
    rec->eraseNeeded = false;
  } else {
    rec->updateRegion -= toQRect(*rect);
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL /*erase*/) {
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  if (rect)
    *rect = toRECT(rec->updateRegion.boundingRect());
  return !rec->updateRegion.isEmpty();
}

BOOL UpdateWindow(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  if (!rec->updateRegion.isEmpty() && IsWindowVisible(window)) {
    SendMessage(window, WM_PAINT, 0, 0);
    validateAfterUnhandledPaint(window);
  }
  return TRUE;
}

BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip) {
  WindowRecord* rec = live(window);
  if (!rec || rec->surface.isNull())
    return FALSE;
  QRect area = scroll ? toQRect(*scroll) & clientQRect(rec) : clientQRect(rec);
  if (clip)
    area &= toQRect(*clip);
  if (area.isEmpty() || (dx == 0 && dy == 0))
    return TRUE;
  QRect target = area.translated(dx, dy) & area;
  if (!target.isEmpty()) {
    QImage moved = rec->surface.copy(target.translated(-dx, -dy));
    QPainter p(&rec->surface);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(target.topLeft(), moved);
  }
  // What was waiting to be painted moves with the pixels.
  QRegion inside = rec->updateRegion & area;
  rec->updateRegion = (rec->updateRegion - area) + (inside.translated(dx, dy) & area);
  invalidateRegion(rec, QRegion(area) - target, true);
  if (!scroll && !clip) {
    for (HWND child : rec->children)
      if (WindowRecord* c = live(child))
        MoveWindow(child, c->rect.left + dx, c->rect.top + dy, c->rect.right - c->rect.left,
                   c->rect.bottom - c->rect.top, FALSE);
  }
  showSurface(rec);
  return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!dc || !rect || !brush)
    return 0;
  HGDIOBJ old = SelectObject(dc, brush);
  if (!old)
    return 0;
  PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, PATCOPY);
  SelectObject(dc, old);
  return 1;
}
