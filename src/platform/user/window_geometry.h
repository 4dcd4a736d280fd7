// Window rectangles, client areas and the WM_SIZE / WM_MOVE they cause. Platform
// code only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/user/window_record.h"

namespace user {

// Where the client area starts inside the window rectangle (border, menu bar).
QPoint clientOffset(const WindowRecord* rec);

// Puts the widgets where the record's rectangle says, lays out the window's contents
// and resizes the surface; `redraw` false leaves the update region alone.
void placeWindow(WindowRecord* rec, bool redraw);
// WM_SIZE and WM_MOVE for what changed since they were last sent.
void sendGeometryMessages(WindowRecord* rec);
// placeWindow, then sendGeometryMessages.
void applyGeometry(WindowRecord* rec, bool redraw);
// After the contents changed (a scroll bar shown or hidden, a menu bar added): lays
// out again and sends WM_SIZE when the client area changed.
void relayout(WindowRecord* rec, bool redraw = true);
// A top-level widget was moved or resized by the user or the window manager.
void takeGeometryFromWidget(WindowRecord* rec);

// Sizes the window rectangle so that the client area gets `size`.
void setClientSize(WindowRecord* rec, QSize size);

// Default rectangle for CW_USEDEFAULT.
QRect defaultTopLevelRect();

// What the screens together can show (the virtual desktop's size; on the offscreen
// platform, whose screen is made up, at least 4096 x 4096). A top-level window grows no
// larger, and a surface keeps no more of a larger child window than this: both the
// toolkit's backing store and our surfaces follow these sizes.
QSize screenBound();
// From now on, when screens come, go or change, top-level windows may grow as large as
// the screens then allow. Called once when the window system starts.
void followScreenChanges();

} // namespace user
