/*
 * Answers GetSystemMetrics from the primary screen and the toolkit style where it can, and with
 * fixed sizes otherwise; with no screen, an 800 by 600 screen is assumed.
 */
#include "platform/system_metrics.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "platform/user/system_metrics_internal.h"
#include "platform/user/window_system_internal.h"

namespace user {

int scrollBarExtent() {
  // Read once and cached, so later style changes are not seen.
  static int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return extent;
}

int menuBarHeight() {
  // Measured from a non-native menu bar holding one menu, built once on the first call and never
  // shown.
  static int height = [] {
    QMenuBar bar;
    bar.setNativeMenuBar(false);
    bar.addMenu(QStringLiteral("&File"));
    return bar.sizeHint().height();
  }();
  return height;
}

} // namespace user

using namespace user;

int GetSystemMetrics(int index) {
  ensureWindowSystem();
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize size = screen ? screen->size() : QSize(800, 600);
  QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), size);
  // Caption and frame sizes belong to the window manager, which does not tell them
  // before a window is shown; these are the usual ones.
  switch (index) {
  case SM_CXSCREEN:
    return size.width();
  case SM_CYSCREEN:
    return size.height();
  case SM_CXVSCROLL:
  case SM_CYHSCROLL:
  case SM_CYVSCROLL:
  case SM_CXHSCROLL:
  case SM_CYVTHUMB:
  case SM_CXHTHUMB:
    return scrollBarExtent();
  case SM_CYCAPTION:
    return 20;
  case SM_CXBORDER:
  case SM_CYBORDER:
    return 1;
  case SM_CXDLGFRAME:
  case SM_CYDLGFRAME:
    return 4;
  case SM_CXFRAME:
  case SM_CYFRAME:
    return 4;
  case SM_CXICON:
  case SM_CYICON:
  case SM_CXCURSOR:
  case SM_CYCURSOR:
    return 32;
  case SM_CYMENU:
    return menuBarHeight();
  case SM_CXFULLSCREEN:
    return available.width();
  case SM_CYFULLSCREEN:
    // Less the same 20 returned for SM_CYCAPTION, so an available height of 1080 gives 1060.
    return available.height() - 20;
  case SM_MOUSEPRESENT:
    return 1;
  case SM_SWAPBUTTON:
    return 0;
  case SM_CXMIN:
    return 100;
  case SM_CYMIN:
    return 28;
  case SM_CXDOUBLECLK:
  case SM_CYDOUBLECLK:
    return 4;
  default:
    return 0;
  }
}

// A fixed 500 milliseconds, whatever the desktop setting.
unsigned GetDoubleClickTime() { return 500; }
