// For the window system (platform code only): a DC over a window's persistent
// backing image. The DC does not own the image; DeleteDC releases only the DC.
#pragma once

#include <QImage>
#include <QPoint>

#include "platform/gdi_types.h"
#include "platform/win_types.h"

// `surface` must be Format_RGB32 and outlive the DC. Its GetDeviceCaps reports the
// screen, as a window DC does. `origin` is where the surface's first pixel lies in the
// window's client area; the program's device coordinates stay client coordinates. A
// multiple of 8 keeps brush patterns where a whole-window surface has them.
HDC createSurfaceDC(QImage* surface, QPoint origin = QPoint());

// The surface a raster DC draws on (window, memory bitmap or createRasterDC), or null.
QImage* rasterSurfaceOf(HDC dc);

// How GetDC and ReleaseDC reach the windows' surfaces. The window system installs
// these when it starts, before any window exists; a program that never starts it
// (the command-line tool) has no windows, and GetDC gives null there, so drawing
// code that can take a window needs no window system to link.
struct WindowSurfaces {
  // The image the window's client area is kept in, or null, and where in the
  // client area the image's pixel (0, 0) lies.
  QImage* (*surfaceOf)(HWND window, QPoint* origin) = nullptr;
  void (*show)(HWND window) = nullptr;         // what was drawn through GetDC's DC
};
void setWindowSurfaces(const WindowSurfaces& surfaces);
