// For the window system (platform code only): a DC over a window's persistent
// backing image. The DC does not own the image; DeleteDC releases only the DC.
#pragma once

#include <QImage>
#include <QPoint>

#include "platform/gdi_types.h"

// `surface` must be Format_RGB32 and outlive the DC. Its GetDeviceCaps reports the
// screen, as a window DC does. `origin` is where the surface's first pixel lies in the
// window's client area; the program's device coordinates stay client coordinates. A
// multiple of 8 keeps brush patterns where a whole-window surface has them.
HDC createSurfaceDC(QImage* surface, QPoint origin = QPoint());

// The surface a raster DC draws on (window, memory bitmap or createRasterDC), or null.
QImage* rasterSurfaceOf(HDC dc);
