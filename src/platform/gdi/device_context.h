// What an HDC points at: the attribute state with its SaveDC stack over a backend,
// or a metafile recorder. Coordinate mapping lives here too.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/gdi/device_backend.h"
#include "platform/gdi/gdi_object.h"

namespace gdi {
class MetaFileRecorder;
}

struct DcState {
  int mapMode = MM_TEXT;
  POINT windowOrg{0, 0}, windowExt{1, 1}, viewportOrg{0, 0}, viewportExt{1, 1};
  int rop2 = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF textColor = RGB(0, 0, 0);
  UINT textAlign = TA_LEFT | TA_TOP;
  POINT position{0, 0};
  long stylePosition = 0;
  gdi::ObjectRef pen, brush, font, bitmap;
  // SetBrushOrg's origin, and the one the selected brush took when it was selected.
  POINT brushOrg{0, 0}, selectedBrushOrg{0, 0};
  bool clipped = false;
  RECT clip; // device pixels, when clipped
};

struct DeviceContext {
  // Document: a vector device writing a file (SVG, PDF, a print job).
  enum class Kind { Raster, Memory, MetaFile, Document };
  static constexpr uint32_t kMagic = 0x47444943;

  explicit DeviceContext(Kind k);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  uint32_t magic = kMagic;
  Kind kind;
  DcState state;
  std::vector<DcState> saved;
  std::unique_ptr<gdi::DeviceBackend> backend;     // null for metafiles
  std::unique_ptr<gdi::MetaFileRecorder> recorder; // metafiles only
  std::unique_ptr<QImage> ownedSurface;            // createRasterDC
  // Where the surface's first pixel lies in the coordinates the program sees as device
  // coordinates: nonzero for a window's surface that keeps only the visible part of a
  // window larger than the screen. The state's viewport origin is relative to the
  // surface; the calls that speak device coordinates (the viewport origin, LPtoDP,
  // DPtoLP) add this back, so drawing maps straight to surface pixels.
  POINT surfaceOrigin{0, 0};
  // Display DCs report the screen for HORZRES and friends; others their surface.
  bool reportsScreen = true;
};

namespace gdi {

// Null unless `dc` is a live DC.
inline DeviceContext* liveDC(HDC dc) {
  return (dc && dc->magic == DeviceContext::kMagic) ? dc : nullptr;
}

constexpr int64_t kDeviceLimit = int64_t{1} << 24;

// Device coordinates stay within +-2^24 whatever the mapping asks, so that a wild
// extent cannot make a line or an outline billions of pixels long.
inline int clampToDevice(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, -kDeviceLimit, kDeviceLimit));
}

// n / d rounded toward zero. The zoom mappings divide by powers of two, which a
// shift does far faster than a 64-bit division, and every point drawn is mapped.
inline int64_t divideTowardZero(int64_t n, int64_t d) {
  if (d > 0 && (d & (d - 1)) == 0) {
    const int shift = std::countr_zero(static_cast<uint64_t>(d));
    return (n < 0 ? n + (d - 1) : n) >> shift;
  }
  return n / d;
}

// Inline: the drawing calls map every point through it.
inline POINT toDevice(const DcState& s, int x, int y) {
  const int64_t wx = s.windowExt.x == 0 ? 1 : s.windowExt.x;
  const int64_t wy = s.windowExt.y == 0 ? 1 : s.windowExt.y;
  const int64_t dx = divideTowardZero((int64_t{x} - s.windowOrg.x) * s.viewportExt.x, wx);
  const int64_t dy = divideTowardZero((int64_t{y} - s.windowOrg.y) * s.viewportExt.y, wy);
  return {clampToDevice(dx + s.viewportOrg.x), clampToDevice(dy + s.viewportOrg.y)};
}
POINT toLogical(const DcState& s, int x, int y);
// Device rectangle of a logical box, normalised.
RECT toDeviceBox(const DcState& s, int left, int top, int right, int bottom);
// A logical pen width in device pixels: 0 stays 1, others scale by the x extents.
// Inline, like devicePenOf: every line drawn asks.
inline int devicePenWidth(const DcState& s, int width) {
  if (width <= 0)
    return 1;
  const int64_t wx = s.windowExt.x == 0 ? 1 : s.windowExt.x;
  const int64_t w = std::llabs(divideTowardZero(int64_t{width} * s.viewportExt.x, wx));
  return w < 1 ? 1 : clampToDevice(w);
}
// A logical length along y (font heights) in device pixels, sign kept.
int deviceHeight(const DcState& s, int height);
int logicalFromDeviceX(const DcState& s, int length);
int logicalFromDeviceY(const DcState& s, int length);
// MM_ISOTROPIC: shrinks one viewport extent so both axes scale alike.
void fitIsotropic(DcState& s);

// The device style of the current state, and its pen alone.
DrawStyle drawStyleOf(const DeviceContext& dc);
inline DevicePen devicePenOf(const DcState& s) {
  DevicePen pen;
  pen.style = static_cast<int>(s.pen->pen.lopnStyle);
  if (pen.style == PS_INSIDEFRAME || pen.style < 0 || pen.style > PS_INSIDEFRAME)
    pen.style = PS_SOLID;
  pen.width = devicePenWidth(s, s.pen->pen.lopnWidth.x);
  pen.color = s.pen->pen.lopnColor;
  return pen;
}

// The screen's size for GetDeviceCaps on display DCs.
void screenMetrics(int* widthPx, int* heightPx, int* dpiX, int* dpiY);

void setLastError(const char* message);

} // namespace gdi
