// Device contexts: creation, SaveDC/RestoreDC, device capabilities, mapping and
// attributes. On a metafile DC each call is recorded as well as kept in the state.
#include <QImage>
#include <cmath>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/raster_backend.h"

using gdi::liveDC;
using gdi::MetaCall;

namespace {

// `makeCall` builds the record, only on a metafile DC.
template <typename MakeCall> void record(DeviceContext* dc, MakeCall&& makeCall) {
  if (dc->recorder)
    dc->recorder->add(makeCall());
}

// After the selected bitmap of a memory DC changed: draw on the new one.
void syncBitmap(DeviceContext* dc) {
  if (dc->kind != DeviceContext::Kind::Memory || !dc->backend)
    return;
  GdiObject* bitmap = dc->state.bitmap.get();
  // A stock bitmap is never marked as selected; any other bitmap now names this DC as its holder.
  if (!bitmap->stock)
    bitmap->selectedInto = dc;
  // The raster backend is handed the image by pointer, along with the bitmap's monochrome flag, so
  // it paints straight into the selected bitmap.
  static_cast<gdi::RasterBackend*>(dc->backend.get())
      ->setTarget(&bitmap->image, bitmap->monochrome);
}

// Rounds to the nearest millimetre and uses 96 dpi when the device reports none: 800 pixels at 96
// dpi is 211.67, so 212.
int millimetres(int pixels, int dpi) {
  return static_cast<int>(std::lround(pixels * 25.4 / (dpi > 0 ? dpi : 96)));
}

} // namespace

// A null reference is accepted, but a non-null one must be live; the new DC starts on the stock
// monochrome bitmap.
HDC CreateCompatibleDC(HDC reference) {
  if (reference && !liveDC(reference))
    return nullptr;
  auto* dc = new DeviceContext(DeviceContext::Kind::Memory);
  GdiObject* bitmap = gdi::stockMonoBitmap();
  dc->state.bitmap = gdi::ObjectRef(bitmap);
  dc->backend = std::make_unique<gdi::RasterBackend>(&bitmap->image, true);
  return dc;
}

BOOL DeleteDC(HDC handle) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return FALSE;
  // The backend finishes before the DC is freed, and its result is kept so that a failure can be
  // reported after the delete.
  const bool finished = dc->backend ? dc->backend->finish() : true;
  if (dc->kind == DeviceContext::Kind::Memory) {
    // A bitmap still pointing at this DC is released, so that it no longer names a freed DC.
    if (GdiObject* bitmap = dc->state.bitmap.get(); bitmap->selectedInto == dc)
      bitmap->selectedInto = nullptr;
  }
  delete dc;
  if (!finished)
    gdi::setLastError("the document could not be written");
  return finished ? TRUE : FALSE;
}

int SaveDC(HDC handle) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return 0;
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::SaveDC); });
  dc->saved.push_back(dc->state);
  // Returns the new depth: the first SaveDC gives 1, which RestoreDC takes as a positive level.
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int savedLevel) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  // Negative levels count from the top: with 3 saved states, -1 gives 3 and -3 gives 1, while 0
  // and -4 fall outside 1..3 and fail.
  const int level = savedLevel < 0 ? depth + 1 + savedLevel : savedLevel;
  if (level < 1 || level > depth) {
    gdi::setLastError("RestoreDC: no such saved level");
    return FALSE;
  }
  // Recorded relative to the top, so that playback works at any depth.
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::RestoreDC, {level - depth - 1}); });
  GdiObject* before = dc->state.bitmap.get();
  dc->state = dc->saved[level - 1];
  // Restoring level 2 of 3 drops levels 2 and 3, which leaves one saved state.
  dc->saved.resize(level - 1);
  // Only when the bitmap changed: the old bitmap releases this DC, and a memory DC's backend is
  // pointed at the restored one.
  if (dc->state.bitmap.get() != before) {
    if (before && before->selectedInto == dc)
      before->selectedInto = nullptr;
    syncBitmap(dc);
  }
  return TRUE;
}

int GetDeviceCaps(HDC handle, int index) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return 0;
  int width = 0, height = 0, dpiX = 96, dpiY = 96;
  // A DC flagged to report the screen, or one without a backend, answers with the screen's size
  // and resolution; any other DC answers with its backend's.
  if (dc->reportsScreen || !dc->backend) {
    gdi::screenMetrics(&width, &height, &dpiX, &dpiY);
  } else {
    width = dc->backend->width();
    height = dc->backend->height();
    dpiX = dc->backend->dpiX();
    dpiY = dc->backend->dpiY();
  }
  // Monochrome only when a backend says so; it chooses 1 bit and 2 colours instead of 32 bits and
  // -1.
  const bool mono = dc->backend && dc->backend->isMonochrome();
  switch (index) {
  case HORZRES:
    return width;
  case VERTRES:
    return height;
  case HORZSIZE:
    return millimetres(width, dpiX);
  case VERTSIZE:
    return millimetres(height, dpiY);
  case LOGPIXELSX:
    return dpiX;
  case LOGPIXELSY:
    return dpiY;
  case BITSPIXEL:
    return mono ? 1 : 32;
  case PLANES:
    return 1;
  case NUMCOLORS:
    return mono ? 2 : -1;
  default:
    return 0;
  }
}

// --- Mapping ---------------------------------------------------------------------

namespace {

// The fixed metric modes: window units per device pixel from the device size, y up.
void setMetricExtents(DeviceContext* dc, int unitsPerInch) {
  // Resolution comes from the screen unless the DC has a backend and does not report the screen.
  int width = 0, height = 0, dpiX = 96, dpiY = 96;
  gdi::screenMetrics(&width, &height, &dpiX, &dpiY);
  if (dc->backend && !dc->reportsScreen) {
    dpiX = dc->backend->dpiX();
    dpiY = dc->backend->dpiY();
  }
  dc->state.windowExt = {unitsPerInch, unitsPerInch};
  // One inch of window units maps to one inch of pixels, and the negative y extent makes y grow
  // upwards: MM_LOMETRIC at 96 dpi maps 254 units to 96 pixels.
  dc->state.viewportExt = {dpiX, -dpiY};
}

DWORD packed(POINT p) { return MAKELONG(p.x, p.y); }

// Shared by the origin and extent setters: `member` picks the DcState point, and the result is the
// previous value packed, or 0 on a dead DC or a refused extent.
DWORD setPoint(HDC handle, POINT DcState::*member, MetaCall::Op op, int x, int y, bool isExtent) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return 0;
  POINT& target = dc->state.*member;
  const DWORD old = packed(target);
  const int mode = dc->state.mapMode;
  if (isExtent) {
    // A zero extent is refused with 0 before anything is recorded or stored.
    if (x == 0 || y == 0)
      return 0;
    // Only the scalable modes take extents.
    if (mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC && !dc->recorder)
      return old;
  }
  record(dc, [&] { return gdi::metaCall(op, {x, y}); });
  target = {x, y};
  // Extents change the isotropic fit only on a drawing DC; a metafile DC keeps them exactly as
  // recorded.
  if (isExtent && !dc->recorder)
    gdi::fitIsotropic(dc->state);
  return old;
}

} // namespace

int SetMapMode(HDC handle, int mode) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC)
    return 0;
  const int old = dc->state.mapMode;
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::SetMapMode, {mode}); });
  dc->state.mapMode = mode;
  switch (mode) {
  case MM_TEXT:
    // Text mode maps one unit to one pixel; the origins stay as they were.
    dc->state.windowExt = dc->state.viewportExt = {1, 1};
    break;
  case MM_LOMETRIC:
    setMetricExtents(dc, 254);
    break;
  case MM_HIMETRIC:
    setMetricExtents(dc, 2540);
    break;
  case MM_LOENGLISH:
    setMetricExtents(dc, 100);
    break;
  case MM_HIENGLISH:
    setMetricExtents(dc, 1000);
    break;
  case MM_TWIPS:
    setMetricExtents(dc, 1440);
    break;
  case MM_ISOTROPIC:
    // Isotropic mode refits the current extents at once, except on a metafile DC.
    if (!dc->recorder)
      gdi::fitIsotropic(dc->state);
    break;
  default:
    break; // MM_ANISOTROPIC keeps the extents it finds
  }
  return old;
}

int GetMapMode(HDC handle) {
  DeviceContext* dc = liveDC(handle);
  return dc ? dc->state.mapMode : 0;
}

DWORD SetWindowOrg(HDC dc, int x, int y) {
  return setPoint(dc, &DcState::windowOrg, MetaCall::Op::SetWindowOrg, x, y, false);
}
DWORD SetWindowExt(HDC dc, int x, int y) {
  return setPoint(dc, &DcState::windowExt, MetaCall::Op::SetWindowExt, x, y, true);
}
DWORD SetViewportOrg(HDC dc, int x, int y) {
  const DWORD old = GetViewportOrg(dc);
  const POINT o = liveDC(dc) ? dc->surfaceOrigin : POINT{0, 0};
  // The state keeps the origin relative to the surface: with surfaceOrigin (10, 20),
  // SetViewportOrg(15, 25) stores (5, 5), and GetViewportOrg gives (15, 25) back.
  setPoint(dc, &DcState::viewportOrg, MetaCall::Op::SetViewportOrg, x - o.x, y - o.y, false);
  return old;
}
DWORD SetViewportExt(HDC dc, int x, int y) {
  return setPoint(dc, &DcState::viewportExt, MetaCall::Op::SetViewportExt, x, y, true);
}

DWORD GetWindowOrg(HDC h) { return liveDC(h) ? packed(h->state.windowOrg) : 0; }
DWORD GetWindowExt(HDC h) { return liveDC(h) ? packed(h->state.windowExt) : 0; }
DWORD GetViewportOrg(HDC h) {
  if (!liveDC(h))
    return 0;
  const POINT& v = h->state.viewportOrg;
  return packed(POINT{v.x + h->surfaceOrigin.x, v.y + h->surfaceOrigin.y});
}
DWORD GetViewportExt(HDC h) { return liveDC(h) ? packed(h->state.viewportExt) : 0; }

BOOL DPtoLP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || !points || count < 0)
    return FALSE;
  const POINT o = dc->surfaceOrigin;
  // The surface origin comes off before mapping back, the reverse of LPtoDP; a count of 0 succeeds
  // and changes nothing.
  for (int i = 0; i < count; ++i)
    points[i] = gdi::toLogical(dc->state, points[i].x - o.x, points[i].y - o.y);
  return TRUE;
}

BOOL LPtoDP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || !points || count < 0)
    return FALSE;
  const POINT o = dc->surfaceOrigin;
  for (int i = 0; i < count; ++i) {
    const POINT d = gdi::toDevice(dc->state, points[i].x, points[i].y);
    points[i] = {d.x + o.x, d.y + o.y};
  }
  return TRUE;
}

// --- Attributes --------------------------------------------------------------------

int SetROP2(HDC handle, int rop2) {
  DeviceContext* dc = liveDC(handle);
  // Codes outside R2_BLACK..R2_WHITE are refused with 0; otherwise std::exchange hands back the
  // previous code.
  if (!dc || rop2 < R2_BLACK || rop2 > R2_WHITE)
    return 0;
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::SetROP2, {rop2}); });
  return std::exchange(dc->state.rop2, rop2);
}

int GetROP2(HDC handle) { return liveDC(handle) ? handle->state.rop2 : 0; }

int SetBkMode(HDC handle, int mode) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || (mode != OPAQUE && mode != TRANSPARENT))
    return 0;
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::SetBkMode, {mode}); });
  return std::exchange(dc->state.bkMode, mode);
}

int GetBkMode(HDC handle) { return liveDC(handle) ? handle->state.bkMode : 0; }

COLORREF SetBkColor(HDC handle, COLORREF color) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return CLR_INVALID;
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::SetBkColor, {}, color); });
  // The record keeps the colour as passed, but the state keeps only its low 24 bits, so a colour
  // set here comes back without its high byte.
  return std::exchange(dc->state.bkColor, color & 0xFFFFFF);
}

COLORREF GetBkColor(HDC handle) { return liveDC(handle) ? handle->state.bkColor : CLR_INVALID; }

COLORREF SetTextColor(HDC handle, COLORREF color) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return CLR_INVALID;
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::SetTextColor, {}, color); });
  return std::exchange(dc->state.textColor, color & 0xFFFFFF);
}

COLORREF GetTextColor(HDC handle) { return liveDC(handle) ? handle->state.textColor : CLR_INVALID; }

UINT SetTextAlign(HDC handle, UINT align) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return 0;
  record(dc, [&] { return gdi::metaCall(MetaCall::Op::SetTextAlign, {static_cast<int>(align)}); });
  return std::exchange(dc->state.textAlign, align);
}

UINT GetTextAlign(HDC handle) { return liveDC(handle) ? handle->state.textAlign : 0; }

DWORD SetBrushOrg(HDC handle, int x, int y) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return 0;
  // The origin is kept modulo 8 by masking, so (10, -3) becomes (2, 5); it is not recorded on a
  // metafile DC.
  return packed(std::exchange(dc->state.brushOrg, POINT{x & 7, y & 7}));
}

DWORD GetBrushOrg(HDC handle) { return liveDC(handle) ? packed(handle->state.brushOrg) : 0; }

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = liveDC(handle);
  if (!dc)
    return 0;
  record(dc, [&] {
    return gdi::metaCall(MetaCall::Op::IntersectClipRect, {left, top, right, bottom});
  });
  // On a metafile DC the clip is only recorded, and 2 is returned without computing a region.
  if (dc->recorder)
    return 2;
  // The box is mapped to device pixels and cut by any earlier clip, so clipping only narrows: (0,
  // 0, 100, 100) with (50, 50, 200, 200) gives (50, 50, 100, 100).
  RECT r = gdi::toDeviceBox(dc->state, left, top, right, bottom);
  if (dc->state.clipped) {
    const RECT& c = dc->state.clip;
    r = {std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right),
         std::min(r.bottom, c.bottom)};
  }
  dc->state.clipped = true;
  dc->state.clip = r;
  // 1 for an empty result and 2 for a rectangle, which Windows names NULLREGION and SIMPLEREGION.
  return (r.left >= r.right || r.top >= r.bottom) ? 1 : 2;
}
