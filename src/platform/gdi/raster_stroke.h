// Pen coverage: one-pixel lines (Bresenham, last pixel left out, dash styles run on
// from segment to segment) and wide pens (round caps and joins, centred on the path).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gdi/coverage_mask.h"

namespace gdi {

// Visits the pixels from a to b, b left out (a alone when they are equal and
// includeLast is set).
template <typename Plot> void bresenham(POINT a, POINT b, bool includeLast, Plot&& plot) {
  const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int x = a.x, y = a.y;
  if (dx >= dy) {
    int err = 2 * dy - dx;
    for (int i = 0; i < dx; ++i) {
      plot(x, y);
      if (err > 0) {
        y += sy;
        err -= 2 * dx;
      }
      err += 2 * dy;
      x += sx;
    }
  } else {
    int err = 2 * dx - dy;
    for (int i = 0; i < dy; ++i) {
      plot(x, y);
      if (err > 0) {
        x += sx;
        err -= 2 * dy;
      }
      err += 2 * dx;
      y += sy;
    }
  }
  if (includeLast)
    plot(b.x, b.y);
}

// A cosmetic dash style as a mask of one 24-pixel stretch (every style repeats
// within it): bit p % 24 is set when the pixel at position p along the line is on.
constexpr int kDashMaskPeriod = 24;

// On and off runs in pixels, from on.
struct DashRuns {
  int runs[6];
  int count;
};

constexpr uint32_t dashMaskOf(const DashRuns& dash) {
  int period = 0;
  for (int i = 0; i < dash.count; ++i)
    period += dash.runs[i];
  uint32_t mask = 0;
  for (int at = 0; at < kDashMaskPeriod; ++at) {
    int p = at % period;
    bool on = true;
    for (int i = 0; i < dash.count; p -= dash.runs[i], ++i)
      if (p < dash.runs[i]) {
        on = i % 2 == 0;
        break;
      }
    if (on)
      mask |= 1u << at;
  }
  return mask;
}

// By pen style: a style unit of three pixels, as the display drivers drew cosmetic
// dashes.
inline constexpr uint32_t kDashMasks[] = {
    0xFFFFFF,                            // PS_SOLID
    dashMaskOf({{18, 6}, 2}),            // PS_DASH
    dashMaskOf({{3, 3}, 2}),             // PS_DOT
    dashMaskOf({{9, 6, 3, 6}, 4}),       // PS_DASHDOT
    dashMaskOf({{9, 3, 3, 3, 3, 3}, 6}), // PS_DASHDOTDOT
};

// All pixels on for pens without dashes.
inline uint32_t dashMask(int penStyle) {
  return penStyle >= PS_SOLID && penStyle <= PS_DASHDOTDOT ? kDashMasks[penStyle] : 0xFFFFFF;
}

inline bool dashPixelOn(uint32_t mask, long position) {
  long at = position % kDashMaskPeriod;
  if (at < 0)
    at += kDashMaskPeriod;
  return (mask >> at) & 1;
}
inline bool stylePixelOn(int penStyle, long position) {
  return dashPixelOn(dashMask(penStyle), position);
}

// Marks the class a styled (or solid) one-pixel pen gives the pixel at `position`.
inline void markPenPixel(CoverageMask& mask, const DevicePen& pen, bool opaqueGaps, long position,
                         int x, int y) {
  if (!pen.isStyled() || stylePixelOn(pen.style, position))
    mask.mark(x, y, kPen);
  else if (opaqueGaps)
    mask.mark(x, y, kGap);
}

// One-pixel polyline through device points, each segment without its last pixel;
// `closed` adds the segment back to the first point. `stylePosition` carries the dash
// phase in and out.
void markThinPolyline(CoverageMask& mask, const POINT* points, int count, bool closed,
                      const DevicePen& pen, bool opaqueGaps, long* stylePosition);

struct PathPoint {
  double x, y; // continuous device coordinates; pixel (i, j) has its centre at i+.5, j+.5
};

// A wide pen of `width` pixels along the path: every pixel whose centre lies within
// width/2 of it. With an even width the path moves up-left by half a pixel, so the
// extra pixel goes to the left and top.
void markWidePath(CoverageMask& mask, const std::vector<PathPoint>& path, bool closed, int width);

// The centres of a polyline's device points.
std::vector<PathPoint> centresOf(const POINT* points, int count);

// The outline paths of closed figures, through the centres of their border pixels.
std::vector<PathPoint> rectanglePath(RECT box);
std::vector<PathPoint> roundRectPath(RECT box, int ellipseWidth, int ellipseHeight);
// `kind` 0 arc, 1 chord (closed by the caller), 2 pie (through the centre).
std::vector<PathPoint> arcPath(RECT box, POINT start, POINT end, bool throughCentre);

} // namespace gdi
