// The device half of a DC: the public calls map coordinates, resolve the selected
// objects into a DrawStyle and check arguments; a backend only puts device pixels (or
// vector shapes) on its surface. Raster surfaces and QPainter devices implement it.
#pragma once

#include <QFont>
#include <QString>

#include "platform/gdi/draw_style.h"
#include "platform/gdi/span_region.h"

class QImage;

namespace gdi {

struct CachedText;

// One TextOut in device units: the reference point is the top-left of the text cell
// before rotation; the text turns counter-clockwise by `angleDegrees` about it.
struct TextRun {
  QString text;
  QFont font;
  POINT origin;
  double angleDegrees = 0;
  int ascent = 0; // cell height = ascent + descent
  int descent = 0;
  int width = 0; // advance of the whole run
  bool antialias = false;
  // The font's memory of this string, where a raster device keeps its stamps.
  CachedText* cached = nullptr;
};

class DeviceBackend {
public:
  virtual ~DeviceBackend() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual int dpiX() const { return 96; }
  virtual int dpiY() const { return 96; }
  // The surface of a raster device, null for vector devices.
  virtual QImage* rasterImage() { return nullptr; }
  virtual bool isMonochrome() const { return false; }

  // Each segment leaves out its last pixel; `stylePosition` carries the dash phase.
  virtual void polyline(const POINT* points, int count, const DrawStyle& style,
                        long* stylePosition) = 0;
  virtual void polygon(const POINT* points, int count, const DrawStyle& style) = 0;
  // A rectangle is a round rectangle with a zero corner.
  virtual void roundRect(RECT box, int ellipseWidth, int ellipseHeight, const DrawStyle& style) = 0;
  virtual void ellipse(RECT box, const DrawStyle& style) = 0;
  virtual void arc(ArcKind kind, RECT box, POINT start, POINT end, const DrawStyle& style) = 0;
  // Return the colour set / read, CLR_INVALID outside the surface or clip.
  virtual COLORREF setPixel(int x, int y, COLORREF color, const DrawStyle& style) = 0;
  virtual COLORREF getPixel(int x, int y, const DrawStyle& style) = 0;
  virtual void patBlt(RECT box, DWORD rop, const DrawStyle& style) = 0;
  // `source` is a raster surface; colours convert by the Windows rules: a monochrome
  // source paints 0 bits in the text colour and 1 bits in the background colour; a
  // colour source on a monochrome surface gives 1 where it equals sourceBkColor.
  virtual void bitBlt(RECT dest, const QImage& source, bool sourceMonochrome, POINT sourceOrigin,
                      COLORREF sourceBkColor, DWORD rop, const DrawStyle& style) = 0;
  virtual void text(const TextRun& run, const DrawStyle& style) = 0;
  // Vector devices finish their document here; false when writing failed.
  virtual bool finish() { return true; }
};

} // namespace gdi
