#include <QPainter>
#include <QWidget>
#include <algorithm>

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

// Brush patterns repeat every 8 device pixels; a surface that starts inside the client
// area starts on a multiple of that, so patterns stay where a whole surface has them.
constexpr int kSurfaceAlign = 8;

struct Span {
  int start = 0, length = 0;
};

// Along one axis of a client area `extent` long, of which [visibleStart, visibleEnd)
// can be seen: the part the surface keeps. All of it when it fits the screens;
// otherwise a screen-sized part that holds what is seen, where it already lies while
// it still does (a window dragged along is not copied at every step).
Span keptSpan(int extent, int visibleStart, int visibleEnd, Span current, int bound) {
  if (extent <= bound + kSurfaceAlign)
    return {0, extent};
  auto lengthFrom = [&](int start) { return std::min(extent - start, bound + kSurfaceAlign); };
  if (visibleStart >= visibleEnd) // nothing is seen: it stays where it is
    visibleStart = visibleEnd = current.start;
  if (current.start >= 0 && current.start % kSurfaceAlign == 0 &&
      current.length == lengthFrom(current.start) && current.start <= visibleStart &&
      visibleEnd <= current.start + current.length)
    return current;
  int start = std::clamp(visibleStart, 0, extent - bound);
  start -= start % kSurfaceAlign;
  return {start, lengthFrom(start)};
}

// The part of the client area not cut off by the parents' client areas (client
// coordinates). Top-level windows are no larger than the screens, so this is too.
QRect visibleClientRect(const WindowRecord* rec) {
  QRect visible(QPoint(0, 0), clientSize(rec));
  QPoint offset; // the client origin in the client coordinates of `at`'s parent
  for (const WindowRecord* at = rec; isChildWindow(at);) {
    const WindowRecord* parent = live(at->parent);
    if (!parent)
      break;
    offset += QPoint(at->rect.left, at->rect.top) + clientOffset(at);
    visible &= QRect(-offset, clientSize(parent));
    at = parent;
  }
  return visible;
}

// Only a window larger than the screens keeps a part that depends on where it lies.
bool dependsOnPlace(const WindowRecord* rec) {
  const QSize bound = screenBound() + QSize(kSurfaceAlign, kSurfaceAlign);
  const QSize size = rec->surfaceClientSize;
  return size.width() > bound.width() || size.height() > bound.height();
}

// The part of the client area that can wait to be painted: all of it, or of a window
// larger than the screens what its surface keeps (the rest becomes invalid when it
// comes into the surface). Painting what cannot be seen would make every update
// rectangle as large as the whole surface.
QRect paintableRect(const WindowRecord* rec) {
  const QRect client(QPoint(0, 0), clientSize(rec));
  return dependsOnPlace(rec) ? client & surfaceRect(rec) : client;
}

// What a window larger than the screens keeps depends on where it lies in its parents:
// after `rec` moved or changed size, those below it follow.
void followParent(WindowRecord* rec) {
  for (HWND child : rec->children) {
    WindowRecord* c = live(child);
    if (!c)
      continue;
    if (!c->surface.isNull() && dependsOnPlace(c) && clientSize(c) == c->surfaceClientSize)
      updateSurface(c, false); // and its children
    else
      followParent(c);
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
  QRegion part = region.intersected(paintableRect(rec));
  if (!part.isEmpty()) {
    rec->updateRegion += part;
    rec->eraseNeeded = rec->eraseNeeded || erase;
    wakeQueue();
  }
  invalidateChildren(rec, region, erase);
}

QRect surfaceRect(const WindowRecord* rec) {
  return rec->surface.isNull() ? QRect() : QRect(rec->surfaceOrigin, rec->surface.size());
}

void updateSurface(WindowRecord* rec, bool redraw) {
  if (rec->surface.isNull())
    return;
  const QSize size = clientSize(rec);
  const QSize oldSize = rec->surfaceClientSize;
  const QRect old = surfaceRect(rec);
  const QRect visible = visibleClientRect(rec);
  const QSize bound = screenBound();
  const Span x = keptSpan(size.width(), visible.left(), visible.left() + visible.width(),
                          {old.left(), old.width()}, bound.width());
  const Span y = keptSpan(size.height(), visible.top(), visible.top() + visible.height(),
                          {old.top(), old.height()}, bound.height());
  const QRect kept(x.start, y.start, x.length, y.length);
  if (size != oldSize || kept.topLeft() != old.topLeft() ||
      kept.size().expandedTo(QSize(1, 1)) != old.size()) {
    rec->surfaceOrigin = kept.topLeft();
    rec->surfaceClientSize = size;
    QImage next(kept.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (next.isNull()) // no memory for it: a pixel, so that a later size tries again
      next = QImage(1, 1, QImage::Format_RGB32);
    next.fill(Qt::white);
    const QRect common = old & QRect(kept.topLeft(), next.size());
    if (!common.isEmpty()) {
      QPainter p(&next);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(common.topLeft() - kept.topLeft(), rec->surface,
                  common.translated(-old.topLeft()));
    }
    rec->surface = std::move(next); // the old pixels' memory goes back now
    rec->updateRegion &= paintableRect(rec);
    // Parts of the old client area the surface did not keep have nothing to show.
    QRegion unknown = QRegion(kept & QRect(QPoint(0, 0), oldSize)) - old;
    if (redraw) {
      UINT classStyle = rec->windowClass ? rec->windowClass->style : 0;
      bool redrawAll = ((classStyle & CS_HREDRAW) && size.width() != oldSize.width()) ||
                       ((classStyle & CS_VREDRAW) && size.height() != oldSize.height());
      unknown += redrawAll ? QRegion(QRect(QPoint(0, 0), size))
                           : QRegion(QRect(QPoint(0, 0), size)) - QRect(QPoint(0, 0), oldSize);
    }
    unknown &= paintableRect(rec);
    if (!unknown.isEmpty()) {
      rec->updateRegion += unknown;
      rec->eraseNeeded = true;
      wakeQueue();
    }
  }
  followParent(rec);
}

void showSurface(WindowRecord* rec) {
  if (rec->client)
    rec->client->update();
}

void installWindowSurfaces() {
  WindowSurfaces surfaces;
  surfaces.surfaceOf = [](HWND window, QPoint* origin) -> QImage* {
    WindowRecord* rec = live(window);
    if (!rec || rec->surface.isNull())
      return nullptr;
    *origin = rec->surfaceOrigin;
    return &rec->surface;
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
  HDC dc = createSurfaceDC(&rec->surface, rec->surfaceOrigin);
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
  // Only pixels the surface keeps can move; where they would come from outside it, the
  // window paints afresh.
  const QRect kept = surfaceRect(rec);
  const QRect moving = target & kept & kept.translated(dx, dy);
  if (!moving.isEmpty()) {
    const QPoint origin = rec->surfaceOrigin;
    QImage moved = rec->surface.copy(moving.translated(-dx - origin.x(), -dy - origin.y()));
    QPainter p(&rec->surface);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(moving.topLeft() - origin, moved);
  }
  // What was waiting to be painted moves with the pixels.
  QRegion inside = rec->updateRegion & area;
  rec->updateRegion =
      (rec->updateRegion - area) + (inside.translated(dx, dy) & area & paintableRect(rec));
  invalidateRegion(rec, (QRegion(area) - target) + ((QRegion(target) & kept) - moving), true);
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
