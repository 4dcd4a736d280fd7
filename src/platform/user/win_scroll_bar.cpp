/*
 * Turns toolkit scroll-bar actions into WM_HSCROLL / WM_VSCROLL messages while keeping the thumb
 * at the position the program last set. The actionTriggered signal feeds onAction, which maps the
 * action to a scroll code, undoes the toolkit's own move and sends the code through send. A mouse
 * release adds SB_THUMBPOSITION after a drag and SB_ENDSCROLL every time. programPosition_ is the
 * shared state: setProgramPosition stores it, and each action and release puts the thumb back
 * there. partRect and thumbCentreFor work out where parts lie from the current style.
 */
#include "platform/user/win_scroll_bar.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "platform/message_queue.h"
#include "platform/scroll_bar.h"
#include "platform/user/mouse_input.h"
#include "platform/user/window_registry.h"
#include "platform/window.h"

namespace user {
namespace {

// Actions with no case here, such as SliderNoAction, give -1, which onAction drops.
int scrollCode(int action) {
  switch (action) {
  case QAbstractSlider::SliderSingleStepAdd:
    return SB_LINEDOWN;
  case QAbstractSlider::SliderSingleStepSub:
    return SB_LINEUP;
  case QAbstractSlider::SliderPageStepAdd:
    return SB_PAGEDOWN;
  case QAbstractSlider::SliderPageStepSub:
    return SB_PAGEUP;
  case QAbstractSlider::SliderToMinimum:
    return SB_TOP;
  case QAbstractSlider::SliderToMaximum:
    return SB_BOTTOM;
  case QAbstractSlider::SliderMove:
    return SB_THUMBTRACK;
  default:
    return -1;
  }
}

} // namespace

WinScrollBar::WinScrollBar(HWND window, int bar, Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), window_(window), bar_(bar) {
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(1);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractSlider::actionTriggered, this, &WinScrollBar::onAction);
}

void WinScrollBar::setProgramPosition(int position) {
  programPosition_ = position;
  // While the user drags, the thumb stays under the mouse; the stored position is applied at
  // release.
  if (!isSliderDown())
    setValue(position);
}

QRect WinScrollBar::partRect(int code) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // Any code not matched below, SB_THUMBTRACK included, asks for the thumb's rectangle.
  QStyle::SubControl part = QStyle::SC_ScrollBarSlider;
  switch (code) {
  case SB_LINEUP:
    part = QStyle::SC_ScrollBarSubLine;
    break;
  case SB_LINEDOWN:
    part = QStyle::SC_ScrollBarAddLine;
    break;
  case SB_PAGEUP:
    part = QStyle::SC_ScrollBarSubPage;
    break;
  case SB_PAGEDOWN:
    part = QStyle::SC_ScrollBarAddPage;
    break;
  default:
    break;
  }
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

QPoint WinScrollBar::thumbCentreFor(int position) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  QRect groove =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
  QRect thumb =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  bool vertical = orientation() == Qt::Vertical;
  // The thumb's centre travels over the groove less the thumb. For example, a groove 200 high with
  // a thumb 20 high gives span 180; range 0..100 and position 50 give offset 90, so the centre's y
  // is groove.top() + 90 + 10.
  int span = vertical ? groove.height() - thumb.height() : groove.width() - thumb.width();
  int offset = QStyle::sliderPositionFromValue(minimum(), maximum(), position, span);
  return vertical ? QPoint(thumb.center().x(), groove.top() + offset + thumb.height() / 2)
                  : QPoint(groove.left() + offset + thumb.width() / 2, thumb.center().y());
}

void WinScrollBar::onAction(int action) {
  int code = scrollCode(action);
  if (code < 0)
    return;
  if (code == SB_THUMBTRACK) {
    // During a drag, sliderPosition already holds the dragged position, and that is what is
    // reported.
    send(SB_THUMBTRACK, sliderPosition());
    return;
  }
  // The thumb moves only when the program says so.
  setSliderPosition(programPosition_);
  // The position sent is the program's own, not where the step would have led.
  send(code, programPosition_);
}

void WinScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  // Both are read before the base handler clears the slider-down state.
  bool dragging = isSliderDown();
  int position = sliderPosition();
  QScrollBar::mouseReleaseEvent(event);
  if (dragging)
    send(SB_THUMBPOSITION, position);
  send(SB_ENDSCROLL, programPosition_);
  // Snaps back to the program's position, which the handlers of the messages above may have just
  // changed.
  setValue(programPosition_);
}

void WinScrollBar::wheelEvent(QWheelEvent* event) {
  if (bar_ == SB_CTL)
    QScrollBar::wheelEvent(event); // a control scrolls itself, as the toolkit's do
  else
    handleWheelEvent(event);
}

void WinScrollBar::send(int code, int position) {
  // After detach, window_ is null and nothing is sent.
  if (!live(window_))
    return;
  UINT message = orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
  // A control's messages carry its word from windowWord in the high word of lParam; a window's own
  // bar sends 0 there.
  if (bar_ == SB_CTL)
    SendMessage(GetParent(window_), message, static_cast<WPARAM>(code),
                MAKELPARAM(position, windowWord(window_)));
  else
    SendMessage(window_, message, static_cast<WPARAM>(code), MAKELPARAM(position, 0));
}

} // namespace user
