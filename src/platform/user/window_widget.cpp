#include "platform/user/window_widget.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/user/client_widget.h"
#include "platform/user/focus_internal.h"
#include "platform/user/system_metrics_internal.h"
#include "platform/user/win_scroll_bar.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_registry.h"

namespace user {
namespace {

bool shown(const QWidget* w) { return w && !w->isHidden(); }

// The window's own scroll bar (not a scroll bar control, which is the window itself).
QWidget* windowBar(const WindowRecord* rec, const ScrollBarState& state) {
  QWidget* bar = state.bar;
  return bar && bar != rec->control ? bar : nullptr;
}

} // namespace

WindowWidget::WindowWidget(HWND window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), window_(window) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void WindowWidget::setMenuBar(QMenuBar* bar) {
  if (menuBar_ == bar)
    return;
  delete menuBar_;
  menuBar_ = bar;
  if (bar) {
    bar->setParent(this);
    bar->setNativeMenuBar(false);
    bar->show();
  }
}

QRect WindowWidget::clientRect() const {
  QRect r = rect();
  WindowRecord* rec = live(window_);
  if (shown(menuBar_))
    r.setTop(menuBarHeight());
  // Toolkit controls draw their own frames.
  if (rec && rec->client && isChildWindow(rec) && (rec->style & WS_BORDER))
    r.adjust(1, 1, -1, -1);
  if (rec && shown(windowBar(rec, rec->vscroll)))
    r.setRight(r.right() - scrollBarExtent());
  if (rec && shown(windowBar(rec, rec->hscroll)))
    r.setBottom(r.bottom() - scrollBarExtent());
  r.setWidth(std::max(0, r.width()));
  r.setHeight(std::max(0, r.height()));
  return r;
}

void WindowWidget::layoutContents() {
  WindowRecord* rec = live(window_);
  if (!rec)
    return;
  QRect client = clientRect();
  if (shown(menuBar_))
    menuBar_->setGeometry(0, 0, width(), menuBarHeight());
  int extent = scrollBarExtent();
  if (QWidget* bar = windowBar(rec, rec->vscroll); shown(bar))
    bar->setGeometry(client.right() + 1, client.top(), extent, client.height());
  if (QWidget* bar = windowBar(rec, rec->hscroll); shown(bar))
    bar->setGeometry(client.left(), client.bottom() + 1, client.width(), extent);
  if (rec->client)
    rec->client->setGeometry(client);
  if (rec->control)
    rec->control->setGeometry(client);
}

void WindowWidget::paintEvent(QPaintEvent*) {
  WindowRecord* rec = live(window_);
  if (!rec)
    return;
  QPainter p(this);
  if (rec->client && isChildWindow(rec) && (rec->style & WS_BORDER)) {
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (shown(windowBar(rec, rec->vscroll)) && shown(windowBar(rec, rec->hscroll))) {
    QRect client = clientRect();
    p.fillRect(QRect(client.right() + 1, client.bottom() + 1, scrollBarExtent(), scrollBarExtent()),
               palette().window());
  }
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (WindowRecord* rec = live(window_)) {
    if (isWindow()) {
      // Made larger than the screens can show by someone who ignores the maximum size
      // hint (a tool, or no window manager at all): back to the limit, as a window
      // manager would do, before the toolkit's backing store follows.
      QSize most = screenBound();
      if (width() > most.width() || height() > most.height())
        resize(size().boundedTo(most));
      if (live(window_))
        takeGeometryFromWidget(rec);
    } else {
      layoutContents();
    }
  }
}

void WindowWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (WindowRecord* rec = live(window_); rec && isWindow())
    takeGeometryFromWidget(rec);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window decides, as on Windows: the close box becomes WM_SYSCOMMAND SC_CLOSE,
  // whose default is WM_CLOSE, whose default is DestroyWindow.
  event->ignore();
  WindowRecord* rec = live(window_);
  if (!rec)
    return;
  if (rec->systemMenu &&
      (GetMenuState(rec->systemMenu, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)))
    return;
  PostMessage(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void WindowWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isWindow())
    if (live(window_))
      toolkitActivationChanged(window_, isActiveWindow());
}

} // namespace user
