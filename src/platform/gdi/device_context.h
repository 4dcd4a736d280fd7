// What an HDC points at: the attribute state with its SaveDC stack over a backend,
// or a metafile recorder. Coordinate mapping lives here too.
#pragma once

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
  bool clipped = false;
  RECT clip; // device pixels, when clipped
};

struct DeviceContext {
  enum class Kind { Raster, Memory, MetaFile, Painter };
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
  // Display DCs report the screen for HORZRES and friends; others their surface.
  bool reportsScreen = true;
};

namespace gdi {

// Null unless `dc` is a live DC.
DeviceContext* liveDC(HDC dc);

constexpr int64_t kDeviceLimit = int64_t{1} << 24;
POINT toDevice(const DcState& s, int x, int y);
POINT toLogical(const DcState& s, int x, int y);
// Device rectangle of a logical box, normalised.
RECT toDeviceBox(const DcState& s, int left, int top, int right, int bottom);
// A logical pen width in device pixels: 0 stays 1, others scale by the x extents.
int devicePenWidth(const DcState& s, int width);
// A logical length along y (font heights) in device pixels, sign kept.
int deviceHeight(const DcState& s, int height);
int logicalFromDeviceX(const DcState& s, int length);
int logicalFromDeviceY(const DcState& s, int length);
// MM_ISOTROPIC: shrinks one viewport extent so both axes scale alike.
void fitIsotropic(DcState& s);

// The device style of the current state.
DrawStyle drawStyleOf(const DeviceContext& dc);

// The screen's size for GetDeviceCaps on display DCs.
void screenMetrics(int* widthPx, int* heightPx, int* dpiX, int* dpiY);

void setLastError(const char* message);

} // namespace gdi
