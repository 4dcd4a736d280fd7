// The painter device: GDI calls as QPainter shapes, for printers (QPrinter) and
// their preview. (SVG and PDF documents have devices of their own, see
// vector_backend.h.) Figures follow the same outline paths as
// the raster device, through the centres of the border pixels, so printed and
// exported pictures match the screen. Raster operations other than copying cannot
// combine with what a vector device holds: R2_NOP draws nothing, R2_BLACK, R2_WHITE
// and R2_NOTCOPYPEN draw their fixed or inverted colour, the rest draw as R2_COPYPEN.
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <map>
#include <memory>

#include "platform/gdi/device_backend.h"
#include "platform/gdi_types.h"

class QPaintDevice;

namespace gdi {

class PainterBackend : public DeviceBackend {
public:
  // Draws through `painter`, which is active on a device of width x height units at
  // dpi. `finisher` (may be empty) runs on finish(), after the painter has ended, and
  // says whether the output was written.
  PainterBackend(std::unique_ptr<QPainter> ownedPainter, QPainter* painter, int width, int height,
                 int dpi, std::function<bool()> finisher);
  ~PainterBackend() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  int dpiX() const override { return dpi_; }
  int dpiY() const override { return dpi_; }

  void polyline(const POINT* points, int count, const DrawStyle& style,
                long* stylePosition) override;
  void polygon(const POINT* points, int count, const DrawStyle& style) override;
  void roundRect(RECT box, int ellipseWidth, int ellipseHeight, const DrawStyle& style) override;
  void ellipse(RECT box, const DrawStyle& style) override;
  void arc(ArcKind kind, RECT box, POINT start, POINT end, const DrawStyle& style) override;
  COLORREF setPixel(int x, int y, COLORREF color, const DrawStyle& style) override;
  COLORREF getPixel(int x, int y, const DrawStyle& style) override;
  void patBlt(RECT box, DWORD rop, const DrawStyle& style) override;
  void bitBlt(RECT dest, const QImage& source, bool sourceMonochrome, POINT sourceOrigin,
              COLORREF sourceBkColor, DWORD rop, const DrawStyle& style) override;
  void text(const TextRun& run, const DrawStyle& style) override;
  bool finish() override;

private:
  // Sets clip, pen and brush for a figure; false when the ROP draws nothing.
  bool prepare(const DrawStyle& style, bool withPen, bool withBrush);
  void figure(const QPainterPath& outline, const QPainterPath& nullPenFill, const DrawStyle& style);
  // Hatches and patterns: on PDF (and so on printers) a tiling texture brush;
  // elsewhere (SVG has no bitmap brushes) runs of the figure's pixels.
  void fillWithPattern(const QPainterPath& area, const DrawStyle& style);

  std::unique_ptr<QPainter> owned_;
  QPainter* painter_;
  int width_, height_, dpi_;
  std::function<bool()> finisher_;
  bool finished_ = false;
  std::map<QByteArray, QPixmap> tiles_; // pattern tiles by their pixels
};

} // namespace gdi

// For the printing code (platform only): a DC drawing with `painter`, which must be
// active and outlive the DC; DeleteDC leaves it active. `width` x `height` device
// units at `dpi` are what GetDeviceCaps reports.
HDC createPainterDC(QPainter* painter, int width, int height, int dpi);
