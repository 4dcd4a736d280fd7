// The client area of a window that is drawn on: it shows the window's surface and
// turns mouse events into window messages (mouse_input.h). Platform code only.
#pragma once

#include <QWidget>

#include "platform/win_types.h"

namespace user {

class ClientWidget : public QWidget {
  Q_OBJECT
public:
  ClientWidget(HWND window, QWidget* parent);

  HWND window() const { return window_; }
  void detach() { window_ = nullptr; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  HWND window_;
};

} // namespace user
