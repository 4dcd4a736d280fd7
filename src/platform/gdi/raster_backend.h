// The raster device: GDI pixel rules on an RGB32 QImage (window surfaces, memory
// bitmaps, off-screen DCs). Every primitive is rasterised into a coverage mask over
// its clipped device bounding box and combined with the surface through the ROP2.
#pragma once

#include <QImage>

#include "platform/gdi/device_backend.h"
#include "platform/gdi/raster_stroke.h"

namespace gdi {

struct TextStamp;

class RasterBackend : public DeviceBackend {
public:
  // `image` is not owned and must outlive the backend (or be replaced by setTarget).
  RasterBackend(QImage* image, bool monochrome) : image_(image), monochrome_(monochrome) {}
  void setTarget(QImage* image, bool monochrome) {
    image_ = image;
    monochrome_ = monochrome;
  }

  int width() const override { return image_ ? image_->width() : 0; }
  int height() const override { return image_ ? image_->height() : 0; }
  QImage* rasterImage() override { return image_; }
  bool isMonochrome() const override { return monochrome_; }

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

private:
  RECT clipOf(const DrawStyle& style) const;
  // Text from the pixels remembered for its string (raster_text.cpp); null when
  // it has to be drawn afresh.
  const TextStamp* stampOf(const TextRun& run);
  void paintStamp(const TextStamp& stamp, POINT origin, RECT clip, const DrawStyle& style);
  // A Rectangle with a one-pixel (solid, styled) or null pen; false when it needs the
  // general way (wide pens).
  bool plainRectangle(RECT box, const DrawStyle& style);
  // The mask area for a figure with bounding box `bounds` (device), grown by the pen.
  RECT maskArea(RECT bounds, const DrawStyle& style) const;
  // The boxed figures: region from `build(rowFrom, rowTo)`, outline path for wide pens.
  template <typename Build, typename Path>
  void closedFigure(RECT box, const DrawStyle& style, Build&& build, Path&& widePath,
                    PathPoint startDirection);

  QImage* image_;
  bool monochrome_;
};

} // namespace gdi
