// A toolkit scroll bar that behaves as a Windows one: the user's actions become
// WM_HSCROLL / WM_VSCROLL scroll codes, and the thumb stays where the program puts it
// (SetScrollPos), except while it is dragged. Platform code only.
#pragma once

#include <QScrollBar>

#include "platform/win_types.h"

namespace user {

class WinScrollBar : public QScrollBar {
  Q_OBJECT
public:
  // `bar` is SB_HORZ or SB_VERT for a window's own bar (messages go to `window`), or
  // SB_CTL for a scroll bar control (messages go to its parent).
  WinScrollBar(HWND window, int bar, Qt::Orientation orientation, QWidget* parent);

  void detach() { window_ = nullptr; }
  // The program's position: the thumb returns here after every action.
  void setProgramPosition(int position);

  // Where a part lies in this widget: SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, or
  // SB_THUMBTRACK for the thumb.
  QRect partRect(int code) const;
  // Where the thumb's centre lies when it shows `position`.
  QPoint thumbCentreFor(int position) const;

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A wheel over a window's own scroll bar goes to the focus window as over the
  // window itself; the bar does not move by itself.
  void wheelEvent(QWheelEvent* event) override;

private:
  void onAction(int action);
  void send(int code, int position);

  HWND window_;
  int bar_;
  int programPosition_ = 0;
};

} // namespace user
