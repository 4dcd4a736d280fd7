/*
 * Creates and destroys DeviceContext objects and holds the arithmetic between logical and device
 * coordinates, the per-thread last-error text and the screen metrics. Mapping works in 64 bits,
 * treats a zero extent as 1 before dividing, and clamps results back into int. drawStyleOf gathers
 * the DC state into the DrawStyle handed to a backend for each primitive.
 */
#include "platform/gdi/device_context.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/gdi.h"
#include "platform/gdi/metafile.h"

// A new DC starts with the stock black pen, white brush and system font selected.
DeviceContext::DeviceContext(Kind k) : kind(k) {
  state.pen = gdi::ObjectRef(gdi::stockObject(BLACK_PEN));
  state.brush = gdi::ObjectRef(gdi::stockObject(WHITE_BRUSH));
  state.font = gdi::ObjectRef(gdi::stockObject(SYSTEM_FONT));
}

DeviceContext::~DeviceContext() {
  // With magic cleared, liveDC no longer recognises this DC, and the bitmap no longer points back
  // at it as the DC it is selected into.
  magic = 0;
  if (state.bitmap.get())
    state.bitmap->selectedInto = nullptr;
}

namespace gdi {

namespace {
thread_local std::string lastError;

// A zero extent acts as 1, so the mapping never divides by zero.
int64_t safeExt(int v) { return v == 0 ? 1 : v; }

int clampToInt(int64_t v) {
  if (v > INT_MAX)
    return INT_MAX;
  if (v < INT_MIN)
    return INT_MIN;
  return static_cast<int>(v);
}
} // namespace

void setLastError(const char* message) { lastError = message; }

POINT toLogical(const DcState& s, int x, int y) {
  // The inverse of toDevice, with plain division; viewport extent 2, window extent 1 and x = 5 at
  // origin 0 give 5 * 1 / 2 = 2.
  const int64_t lx = (int64_t{x} - s.viewportOrg.x) * s.windowExt.x / safeExt(s.viewportExt.x);
  const int64_t ly = (int64_t{y} - s.viewportOrg.y) * s.windowExt.y / safeExt(s.viewportExt.y);
  return {clampToInt(lx + s.windowOrg.x), clampToInt(ly + s.windowOrg.y)};
}

RECT toDeviceBox(const DcState& s, int left, int top, int right, int bottom) {
  const POINT a = toDevice(s, left, top), b = toDevice(s, right, bottom);
  RECT r{a.x, a.y, b.x, b.y};
  // A negative extent flips an axis, so the corners are swapped back into order.
  if (r.left > r.right)
    std::swap(r.left, r.right);
  if (r.top > r.bottom)
    std::swap(r.top, r.bottom);
  return r;
}

int deviceHeight(const DcState& s, int height) {
  // The magnitude is scaled and the input's sign put back: height -12 with viewport y extent 2 and
  // window y extent 1 gives -24.
  const int64_t h = std::llabs(int64_t{height} * s.viewportExt.y / safeExt(s.windowExt.y));
  return clampToDevice(height < 0 ? -h : h);
}

int logicalFromDeviceX(const DcState& s, int length) {
  return clampToInt(std::llabs(int64_t{length} * s.windowExt.x / safeExt(s.viewportExt.x)));
}

int logicalFromDeviceY(const DcState& s, int length) {
  return clampToInt(std::llabs(int64_t{length} * s.windowExt.y / safeExt(s.viewportExt.y)));
}

void fitIsotropic(DcState& s) {
  if (s.mapMode != MM_ISOTROPIC)
    return;
  // Compare |vx/wx| with |vy/wy| exactly, then shrink the larger scale's viewport
  // extent (truncating) so that the window fits inside the viewport.
  const int64_t wx = safeExt(s.windowExt.x), wy = safeExt(s.windowExt.y);
  // Cross-multiplying compares the scales without division: window 100x100 and viewport 400x200
  // give sx = 40000, sy = 20000, so viewportExt.x becomes 200 with its sign kept.
  const int64_t sx = std::llabs(s.viewportExt.x * wy), sy = std::llabs(s.viewportExt.y * wx);
  if (sx > sy) {
    const int64_t v = std::llabs(wx * s.viewportExt.y / wy);
    s.viewportExt.x = clampToInt(s.viewportExt.x < 0 ? -v : v);
  } else if (sy > sx) {
    const int64_t v = std::llabs(wy * s.viewportExt.x / wx);
    s.viewportExt.y = clampToInt(s.viewportExt.y < 0 ? -v : v);
  }
}

DrawStyle drawStyleOf(const DeviceContext& dc) {
  const DcState& s = dc.state;
  DrawStyle st;
  st.pen = devicePenOf(s);
  st.brush = deviceBrushOf(*s.brush.get());
  st.brush.origin = s.selectedBrushOrg;
  // A ROP2 outside R2_BLACK..R2_WHITE draws as R2_COPYPEN.
  st.rop2 = (s.rop2 >= R2_BLACK && s.rop2 <= R2_WHITE) ? s.rop2 : R2_COPYPEN;
  st.bkMode = s.bkMode;
  st.bkColor = s.bkColor;
  st.textColor = s.textColor;
  // Without a clip, the box spans half the int range, wider than any clamped device coordinate.
  st.clip = s.clipped ? s.clip : RECT{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  return st;
}

void screenMetrics(int* widthPx, int* heightPx, int* dpiX, int* dpiY) {
  *widthPx = 1024;
  *heightPx = 768;
  *dpiX = *dpiY = 96;
  // Without a GUI application the 1024x768 defaults stay; the DPI is never taken from the screen
  // here.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    *widthPx = screen->geometry().width();
    *heightPx = screen->geometry().height();
  }
}

} // namespace gdi

// Returns a copy of this thread's last message.
std::string gdiLastError() { return gdi::lastError; }
