#include "platform/user/client_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include "platform/user/mouse_input.h"
#include "platform/user/window_registry.h"

namespace user {

ClientWidget::ClientWidget(HWND window, QWidget* parent) : QWidget(parent), window_(window) {
  setMouseTracking(true); // Windows sends WM_MOUSEMOVE without a button down too
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus); // a click does not move the focus; SetFocus does
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  WindowRecord* rec = live(window_);
  if (!rec || rec->surface.isNull())
    return;
  QPainter p(this);
  const QRect r = event->rect();
  const QRect kept(rec->surfaceOrigin, rec->surface.size());
  const QRect inside = r & kept;
  if (!inside.isEmpty())
    p.drawImage(inside.topLeft(), rec->surface, inside.translated(-rec->surfaceOrigin));
  // Beyond what the surface keeps (only of a window larger than the screens, or for
  // a moment before it follows a new size) there is nothing drawn yet.
  for (const QRect& outside : QRegion(r) - kept)
    p.fillRect(outside, Qt::white);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) { handleMouseEvent(this, event); }
void ClientWidget::mouseReleaseEvent(QMouseEvent* event) { handleMouseEvent(this, event); }
// The toolkit's own double-click detection is not used: a second press is a press,
// and the Windows rules (class style, time, distance) decide what it becomes.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { handleMouseEvent(this, event); }
void ClientWidget::mouseMoveEvent(QMouseEvent* event) { handleMouseEvent(this, event); }
void ClientWidget::wheelEvent(QWheelEvent* event) { handleWheelEvent(event); }

} // namespace user
