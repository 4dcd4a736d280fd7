// The drawing calls: map logical coordinates, resolve the style, hand the device
// work to the backend (or record the call on a metafile DC).
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/rop.h"

using gdi::liveDC;
using gdi::MetaCall;

namespace {

// The DC if it can be drawn on; records the call and returns null for metafiles.
// `makeCall` builds the record only for metafiles.
template <typename MakeCall> DeviceContext* drawingDC(HDC handle, MakeCall&& makeCall) {
  // Also null for a dead handle or a DC without a backend, so callers check liveDC first: they
  // return FALSE only for a dead handle, and TRUE when nothing is drawn.
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return nullptr;
  if (dc->recorder) {
    dc->recorder->add(makeCall());
    return nullptr;
  }
  return dc->backend ? dc : nullptr;
}

std::vector<POINT> devicePoints(const DcState& s, const POINT* points, int count) {
  // Each point is mapped with the DC's current state; callers have already refused counts below 2.
  std::vector<POINT> out(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    out[i] = gdi::toDevice(s, points[i].x, points[i].y);
  return out;
}

// On a raster surface a one-pixel line that starts and ends on one device pixel
// paints nothing and leaves the dash phase as it was. Zoomed-out splines are full of
// them, so they are not even handed to the device. (A vector device may still show
// a dot for them.)
bool paintsNothing(const DeviceContext& dc, POINT from, POINT to) {
  // A wide pen still paints at a single point, and a device without a raster image is handed the
  // line regardless.
  return from == to && !gdi::devicePenOf(dc.state).isWide() && dc.backend->rasterImage();
}

// The record copies the points in logical units, as the caller passed them.
MetaCall pointsCall(MetaCall::Op op, const POINT* points, int count) {
  MetaCall call = gdi::metaCall(op);
  call.points.assign(points, points + count);
  return call;
}

BOOL arcFigure(gdi::ArcKind kind, MetaCall::Op op, HDC handle, int l, int t, int r, int b, int xs,
               int ys, int xe, int ye) {
  if (!liveDC(handle))
    return FALSE;
  DeviceContext* dc = drawingDC(handle, [&] {
    return gdi::metaCall(op, {l, t, r, b, xs, ys, xe, ye});
  });
  // On a metafile DC, or one without a backend, nothing is drawn and the call still succeeds.
  if (!dc)
    return TRUE;
  const DcState& s = dc->state;
  dc->backend->arc(kind, gdi::toDeviceBox(s, l, t, r, b), gdi::toDevice(s, xs, ys),
                   gdi::toDevice(s, xe, ye), gdi::drawStyleOf(*dc));
  return TRUE;
}

} // namespace

DWORD MoveTo(HDC handle, int x, int y) {
  POINT previous;
  // 0 on failure, which packs the same as a previous position of (0, 0).
  if (!MoveToEx(handle, x, y, &previous))
    return 0;
  return MAKELONG(previous.x, previous.y);
}

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return FALSE;
  // The move is recorded here directly, and the position below is updated on metafile DCs too, so
  // the next LineTo starts from it.
  if (dc->recorder)
    dc->recorder->add(gdi::metaCall(MetaCall::Op::MoveTo, {x, y}));
  if (previous)
    *previous = dc->state.position;
  dc->state.position = {x, y};
  // Moving restarts the dash pattern that LineTo carries on through stylePosition.
  dc->state.stylePosition = 0;
  return TRUE;
}

DWORD GetCurrentPosition(HDC handle) {
  DeviceContext* dc = liveDC(handle);
  return dc ? MAKELONG(dc->state.position.x, dc->state.position.y) : 0;
}

BOOL LineTo(HDC handle, int x, int y) {
  if (!liveDC(handle))
    return FALSE;
  DeviceContext* dc = drawingDC(handle, [&] {
    return gdi::metaCall(MetaCall::Op::LineTo, {x, y});
  });
  if (dc) {
    const DcState& s = dc->state;
    // The line runs from the current position, and both ends are mapped with the current state.
    const POINT line[2] = {gdi::toDevice(s, s.position.x, s.position.y), gdi::toDevice(s, x, y)};
    // A one-pixel line on a single pixel is skipped, but the position still moves below; otherwise
    // the dash phase continues in dc->state.stylePosition from one LineTo to the next.
    if (!paintsNothing(*dc, line[0], line[1]))
      dc->backend->polyline(line, 2, gdi::drawStyleOf(*dc), &dc->state.stylePosition);
  }
  // The position advances on every live DC, including metafile DCs and DCs without a backend,
  // where dc is null.
  handle->state.position = {x, y};
  return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
  // A null array or fewer than two points fail with FALSE, and nothing is recorded.
  if (!liveDC(handle) || !points || count < 2)
    return FALSE;
  DeviceContext* dc =
      drawingDC(handle, [&] { return pointsCall(MetaCall::Op::Polyline, points, count); });
  if (!dc)
    return TRUE;
  const auto device = devicePoints(dc->state, points, count);
  // Each Polyline starts its dash pattern afresh and leaves the DC's stylePosition and current
  // position alone.
  long stylePosition = 0;
  dc->backend->polyline(device.data(), count, gdi::drawStyleOf(*dc), &stylePosition);
  return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
  if (!liveDC(handle) || !points || count < 2)
    return FALSE;
  DeviceContext* dc =
      drawingDC(handle, [&] { return pointsCall(MetaCall::Op::Polygon, points, count); });
  if (!dc)
    return TRUE;
  const auto device = devicePoints(dc->state, points, count);
  // There is no paintsNothing check here: the polygon is handed over even when all its points
  // share a pixel.
  dc->backend->polygon(device.data(), count, gdi::drawStyleOf(*dc));
  return TRUE;
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
  if (!liveDC(handle))
    return FALSE;
  DeviceContext* dc = drawingDC(handle, [&] {
    return gdi::metaCall(MetaCall::Op::Rectangle, {left, top, right, bottom});
  });
  // A rectangle is drawn as a rounded rectangle with zero-sized corners.
  if (dc)
    dc->backend->roundRect(gdi::toDeviceBox(dc->state, left, top, right, bottom), 0, 0,
                           gdi::drawStyleOf(*dc));
  return TRUE;
}

BOOL RoundRect(HDC handle, int left, int top, int right, int bottom, int ellipseWidth,
               int ellipseHeight) {
  if (!liveDC(handle))
    return FALSE;
  DeviceContext* dc = drawingDC(handle, [&] {
    return gdi::metaCall(MetaCall::Op::RoundRect,
                         {left, top, right, bottom, ellipseWidth, ellipseHeight});
  });
  if (!dc)
    return TRUE;
  // The corner's size maps like a box of that size.
  const RECT corner = gdi::toDeviceBox(dc->state, 0, 0, ellipseWidth, ellipseHeight);
  // Subtracting the empty box at the origin keeps only the part of the mapped size that grows with
  // the corner's width and height.
  const RECT origin = gdi::toDeviceBox(dc->state, 0, 0, 0, 0);
  dc->backend->roundRect(gdi::toDeviceBox(dc->state, left, top, right, bottom),
                         corner.right - corner.left - (origin.right - origin.left),
                         corner.bottom - corner.top - (origin.bottom - origin.top),
                         gdi::drawStyleOf(*dc));
  return TRUE;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
  if (!liveDC(handle))
    return FALSE;
  DeviceContext* dc = drawingDC(handle, [&] {
    return gdi::metaCall(MetaCall::Op::Ellipse, {left, top, right, bottom});
  });
  if (dc)
    dc->backend->ellipse(gdi::toDeviceBox(dc->state, left, top, right, bottom),
                         gdi::drawStyleOf(*dc));
  return TRUE;
}

BOOL Arc(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return arcFigure(gdi::ArcKind::Arc, MetaCall::Op::Arc, dc, l, t, r, b, xs, ys, xe, ye);
}
BOOL Chord(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return arcFigure(gdi::ArcKind::Chord, MetaCall::Op::Chord, dc, l, t, r, b, xs, ys, xe, ye);
}
BOOL Pie(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return arcFigure(gdi::ArcKind::Pie, MetaCall::Op::Pie, dc, l, t, r, b, xs, ys, xe, ye);
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
  if (!liveDC(handle))
    return CLR_INVALID;
  DeviceContext* dc = drawingDC(handle, [&] {
    return gdi::metaCall(MetaCall::Op::SetPixel, {x, y}, color);
  });
  if (!dc)
    return handle->recorder ? (color & 0xFFFFFF) : CLR_INVALID;
  const POINT p = gdi::toDevice(dc->state, x, y);
  return dc->backend->setPixel(p.x, p.y, color & 0xFFFFFF, gdi::drawStyleOf(*dc));
}

COLORREF GetPixel(HDC handle, int x, int y) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || !dc->backend)
    return CLR_INVALID;
  if (dc->kind == DeviceContext::Kind::Memory && dc->state.bitmap->stock)
    return CLR_INVALID; // no bitmap selected
  const POINT p = gdi::toDevice(dc->state, x, y);
  return dc->backend->getPixel(p.x, p.y, gdi::drawStyleOf(*dc));
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
  if (!liveDC(handle))
    return FALSE;
  // A ROP that reads a source is refused with an error message before anything is recorded.
  if (gdi::rop3UsesSource(rop)) {
    gdi::setLastError("PatBlt: the raster operation needs a source");
    return FALSE;
  }
  DeviceContext* dc = drawingDC(handle, [&] {
    return gdi::metaCall(MetaCall::Op::PatBlt, {x, y, width, height}, rop);
  });
  if (dc)
    dc->backend->patBlt(gdi::toDeviceBox(dc->state, x, y, x + width, y + height), rop,
                        gdi::drawStyleOf(*dc));
  return TRUE;
}

BOOL BitBlt(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int xSource,
            int ySource, DWORD rop) {
  DeviceContext* dest = liveDC(destHandle);
  if (!dest)
    return FALSE;
  // A ROP without a source is a pattern fill: PatBlt handles it, including recording on a metafile
  // DC, and decides the result.
  if (!gdi::rop3UsesSource(rop))
    return PatBlt(destHandle, x, y, width, height, rop);
  DeviceContext* source = liveDC(sourceHandle);
  // Only a source with a backend that gives a raster image can be copied; any other source fails
  // here.
  QImage* sourceImage = source && source->backend ? source->backend->rasterImage() : nullptr;
  if (!sourceImage || !dest->backend) {
    gdi::setLastError("BitBlt: needs a raster source and a drawable destination");
    return FALSE;
  }
  const RECT box = gdi::toDeviceBox(dest->state, x, y, x + width, y + height);
  // The source position maps with the source DC's own state, and the box with the destination's;
  // the source's monochrome flag and background colour go along with its image.
  const POINT from = gdi::toDevice(source->state, xSource, ySource);
  dest->backend->bitBlt(box, *sourceImage, source->backend->isMonochrome(), from,
                        source->state.bkColor, rop, gdi::drawStyleOf(*dest));
  return TRUE;
}
