/*
 * Keeps a WindowRecord's rectangle and its toolkit widgets in step, and sends WM_SIZE and WM_MOVE
 * only when the client size or origin differs from the one last sent (sentClientSize,
 * sentClientOrigin). Changes the program makes go from the record to the widget: placeWindow, then
 * relayout, then sendGeometryMessages. Changes the user or the window manager makes go from the
 * widget to the record through takeGeometryFromWidget. screenBound caps top-level sizes, and
 * followScreenChanges keeps resizable windows' maximum in step with the screens.
 */
#include "platform/user/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "platform/message_queue.h"
#include "platform/user/client_widget.h"
#include "platform/user/paint_internal.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/user/window_widget.h"

namespace user {
namespace {

// RECT's right and bottom lie just outside the area: {10, 20, 110, 70} becomes a 100 x 50
// rectangle at (10, 20). toRECT does the reverse.
QRect toQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

RECT toRECT(const QRect& r) {
  return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The client origin WM_MOVE reports: screen coordinates for top-level windows, the
// parent's client coordinates for children.
QPoint reportedClientOrigin(const WindowRecord* rec) {
  // A child's rect is in its parent's client coordinates, so only its own client offset is added.
  if (isChildWindow(rec))
    return QPoint(rec->rect.left, rec->rect.top) + clientOffset(rec);
  return clientOriginOnScreen(rec);
}

} // namespace

void sendGeometryMessages(WindowRecord* rec) {
  HWND window = rec;
  QSize size = clientSize(rec);
  if (size != rec->sentClientSize) {
    rec->sentClientSize = size;
    SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.width(), size.height()));
  }
  // The WM_SIZE handler may destroy the window; rec is not touched after that.
  if (!live(window))
    return;
  QPoint origin = reportedClientOrigin(rec);
  if (origin != rec->sentClientOrigin) {
    rec->sentClientOrigin = origin;
    SendMessage(window, WM_MOVE, 0, MAKELPARAM(origin.x(), origin.y()));
  }
}

namespace {

// Frame margins the window manager adds around a top-level widget.
QMargins frameMargins(const QWidget* w) {
  // The margins are the gaps between the frame and the inner geometry, e.g. frame (0, 0, 816 x
  // 638) around inner (8, 30, 800 x 600) gives 8, 30, 8, 8.
  QRect frame = w->frameGeometry(), inner = w->geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

} // namespace

QPoint clientOffset(const WindowRecord* rec) {
  return rec->widget ? rec->widget->clientRect().topLeft() : QPoint();
}

QSize clientSize(const WindowRecord* rec) {
  return rec->widget ? rec->widget->clientRect().size() : QSize();
}

QPoint clientOriginOnScreen(const WindowRecord* rec) {
  return rec->widget ? rec->widget->mapToGlobal(rec->widget->clientRect().topLeft()) : QPoint();
}

void placeWindow(WindowRecord* rec, bool redraw) {
  if (!rec->widget)
    return;
  QRect r = toQRect(rec->rect);
  if (isChildWindow(rec)) {
    rec->widget->setGeometry(r);
  } else {
    QMargins m = frameMargins(rec->widget);
    // As large as the screens can show and no larger, as the window manager's maximum
    // size hint says too.
    QSize most = screenBound();
    // The cap includes the frame: with most 1920 wide and 8 + 8 margins, the outer width is at
    // most 1936. The clipped rectangle is written back so the record matches what is shown.
    r.setWidth(std::min(r.width(), most.width() + m.left() + m.right()));
    r.setHeight(std::min(r.height(), most.height() + m.top() + m.bottom()));
    rec->rect = toRECT(r);
    // Clears the limits an earlier setFixedSize left behind, so the move and resize below are not
    // blocked.
    rec->widget->setMinimumSize(0, 0);
    rec->widget->setMaximumSize(most);
    rec->widget->move(r.topLeft());
    // The inner size is never less than 1 x 1, even when the rectangle is smaller than the frame.
    rec->widget->resize(std::max(1, r.width() - m.left() - m.right()),
                        std::max(1, r.height() - m.top() - m.bottom()));
  }
  // Top-level windows without WS_THICKFRAME cannot be resized by the user; the offscreen platform
  // is left out.
  if (!isChildWindow(rec) && !(rec->style & WS_THICKFRAME) && !offscreenPlatform())
    rec->widget->setFixedSize(rec->widget->size());
  relayout(rec, redraw);
}

void applyGeometry(WindowRecord* rec, bool redraw) {
  placeWindow(rec, redraw);
  if (live(rec))
    sendGeometryMessages(rec);
}

void relayout(WindowRecord* rec, bool redraw) {
  // layoutDepth bounds the recursion when a WM_SIZE handler lays the window out again: at most
  // four nested calls run.
  if (!rec->widget || rec->layoutDepth > 3)
    return;
  ++rec->layoutDepth;
  rec->widget->layoutContents();
  updateSurface(rec, redraw);
  // Sends only if a WM_SIZE was sent before and the client area has since changed size.
  if (rec->sentClientSize.isValid() && clientSize(rec) != rec->sentClientSize)
    sendGeometryMessages(rec);
  --rec->layoutDepth;
}

void takeGeometryFromWidget(WindowRecord* rec) {
  if (!rec->widget || isChildWindow(rec))
    return;
  RECT now = toRECT(rec->widget->frameGeometry());
  // Nothing changed, so there is no layout and no message.
  if (now == rec->rect && clientSize(rec) == rec->sentClientSize &&
      reportedClientOrigin(rec) == rec->sentClientOrigin)
    return;
  rec->rect = now;
  relayout(rec);
  if (live(rec))
    sendGeometryMessages(rec);
}

void setClientSize(WindowRecord* rec, QSize size) {
  QSize now = clientSize(rec);
  // Grows the rectangle by the difference: client 300 x 200 asked to become 400 x 200 adds 100 to
  // right.
  rec->rect.right += size.width() - now.width();
  rec->rect.bottom += size.height() - now.height();
  applyGeometry(rec, true);
}

QSize screenBound() {
  constexpr QSize kMadeUpScreen(4096, 4096);
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize desktop = screen ? screen->virtualSize() : QSize();
  // expandedTo takes the larger of each dimension, so an empty or smaller size becomes at least
  // 4096 x 4096.
  if (desktop.isEmpty() || offscreenPlatform())
    desktop = desktop.expandedTo(kMadeUpScreen);
  return desktop;
}

void followScreenChanges() {
  auto update = [] {
    const QSize most = screenBound();
    const std::vector<HWND> windows = topLevelWindows(); // a smaller limit resizes
    for (HWND top : windows) {
      WindowRecord* rec = live(top);
      // Fixed-size windows keep their size.
      if (rec && rec->widget && rec->widget->minimumSize() != rec->widget->maximumSize())
        rec->widget->setMaximumSize(most);
    }
  };
  auto watch = [update](QScreen* screen) {
    QObject::connect(screen, &QScreen::virtualGeometryChanged, qApp, update);
  };
  for (QScreen* screen : QGuiApplication::screens())
    watch(screen);
  // A new screen is watched from then on, and the limit is worked out again at once.
  QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [=](QScreen* screen) {
    watch(screen);
    update();
  });
  QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, update);
}

QRect defaultTopLevelRect() {
  QScreen* screen = QGuiApplication::primaryScreen();
  QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  // The window is inset by an eighth on each side and takes three quarters: an available 1920 x
  // 1080 at (0, 0) gives (240, 135, 1440 x 810); the 800 x 600 fallback gives (100, 75, 600 x
  // 450).
  return QRect(area.left() + area.width() / 8, area.top() + area.height() / 8, area.width() * 3 / 4,
               area.height() * 3 / 4);
}

} // namespace user
