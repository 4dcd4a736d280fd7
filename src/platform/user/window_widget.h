// The toolkit widget of a window's rectangle: it holds the menu bar, the window's own
// scroll bars, the border, and the client area (a ClientWidget or a toolkit control).
// Platform code only.
#pragma once

#include <QWidget>

#include "platform/win_types.h"

class QMenuBar;

namespace user {

class WindowWidget : public QWidget {
  Q_OBJECT
public:
  WindowWidget(HWND window, QWidget* parent, Qt::WindowFlags flags);

  HWND window() const { return window_; }
  void detach() { window_ = nullptr; } // the window is destroyed; the widget goes soon

  QMenuBar* menuBar() const { return menuBar_; }
  void setMenuBar(QMenuBar* bar); // takes ownership; null removes

  // The client area's rectangle in this widget, from the styles, menu bar and
  // visible scroll bars.
  QRect clientRect() const;
  // Places the menu bar, scroll bars and client area.
  void layoutContents();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  HWND window_;
  QMenuBar* menuBar_ = nullptr;
};

} // namespace user
