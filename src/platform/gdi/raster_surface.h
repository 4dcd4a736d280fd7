// For the window system (platform code only): a DC over a window's persistent
// backing image. The DC does not own the image; DeleteDC releases only the DC.
#pragma once

#include <QImage>

#include "platform/gdi_types.h"

// `surface` must be Format_RGB32 and outlive the DC. Its GetDeviceCaps reports the
// screen, as a window DC does.
HDC createSurfaceDC(QImage* surface);

// The surface a raster DC draws on (window, memory bitmap or createRasterDC), or null.
QImage* rasterSurfaceOf(HDC dc);
