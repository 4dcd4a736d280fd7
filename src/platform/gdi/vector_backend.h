// The document devices: GDI calls written straight into SVG or PDF, without a
// painter in between. Figures take the outlines the painter and raster devices use
// (through the centres of the border pixels), written in "centre space", device
// coordinates less half a pixel, so integer device points stay integers. Hatches and
// patterns become tiles defined once per pixels and brush origin and shared by every
// fill that uses them, aligned to device pixels as the raster device aligns them.
// Raster operations other than copying cannot combine with a document: R2_NOP draws
// nothing, R2_BLACK, R2_WHITE and R2_NOTCOPYPEN draw their fixed or inverted colour,
// the rest draw as R2_COPYPEN.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/device_backend.h"

namespace gdi {

// An outline in centre space: moves, lines, cubic curves and closes.
struct VectorPath {
  enum Op : uint8_t { Move, Line, Curve, Close };
  std::vector<Op> ops;
  std::vector<double> xy; // 2 numbers per Move and Line, 6 per Curve

  void moveTo(double x, double y) { ops.push_back(Move), xy.push_back(x), xy.push_back(y); }
  void lineTo(double x, double y) { ops.push_back(Line), xy.push_back(x), xy.push_back(y); }
  void curveTo(double x1, double y1, double x2, double y2, double x, double y) {
    ops.push_back(Curve);
    xy.insert(xy.end(), {x1, y1, x2, y2, x, y});
  }
  void close() { ops.push_back(Close); }
  bool empty() const { return ops.empty(); }
};

// How a path is filled: nothing, one colour, or tile `pattern` of the backend.
struct VectorFill {
  enum Kind { None, Solid, Pattern } kind = None;
  COLORREF color = 0;
  int pattern = -1;
};

struct VectorStroke {
  bool on = false;
  COLORREF color = 0;
  int width = 1;
  int penStyle = PS_SOLID; // a dash style strokes one pixel wide with flat ends
  // A dash style's gaps in this colour (an opaque background), stroked first.
  bool opaqueGaps = false;
  COLORREF gapColor = 0;
};

// An 8 x 8 tile in device orientation, its top-left pixel on device pixel
// (originX, originY) modulo 8; kClear marks a pixel left as it was.
struct VectorTile {
  static constexpr uint32_t kClear = 0xFF000000u;
  std::array<uint32_t, 64> pixels{}; // 0x00RRGGBB or kClear
  int originX = 0, originY = 0;
  auto operator<=>(const VectorTile&) const = default;
};

// How a tile is painted: a square of its commonest colour (unless some pixels stay
// clear), then each other colour through the mask of its pixels (bit y * 8 + x).
// Hatches and patterns in any colours share their masks.
struct TileLayout {
  uint32_t square = VectorTile::kClear;
  std::vector<std::pair<uint32_t, uint64_t>> layers;
};
TileLayout layoutOf(const VectorTile& tile);

// The pixels of a mask as rectangles: runs in a row, each grown down over the rows
// that repeat it exactly.
struct TileRect {
  int x, y, width, height;
};
std::vector<TileRect> tileRects(uint64_t bits);

class VectorBackend : public DeviceBackend {
public:
  VectorBackend(int width, int height, int dpi) : width_(width), height_(height), dpi_(dpi) {}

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

protected:
  // `clip` is null when the whole page shows. A path with a fill and a stroke is
  // filled first; `evenOdd` chooses the fill rule.
  virtual void drawPath(const VectorPath& path, const VectorFill& fill, const VectorStroke& stroke,
                        bool evenOdd, const RECT* clip) = 0;
  // Text in the style's text colour, over its cell in the background colour when
  // the style is opaque.
  virtual void drawText(const TextRun& run, const DrawStyle& style, const RECT* clip) = 0;
  // `image` is RGB32, drawn with its top-left pixel on device pixel `at`.
  virtual void drawImage(POINT at, const QImage& image, const RECT* clip) = 0;

  const std::vector<VectorTile>& tiles() const { return tiles_; }

  int width_, height_, dpi_;

private:
  void figure(const VectorPath& outline, const VectorPath& nullPenFill, const DrawStyle& style);
  VectorFill fillOf(const DrawStyle& style, bool opaqueHatch);
  int tileFor(const DrawStyle& style, bool opaqueHatch);
  const RECT* clipOf(const DrawStyle& style);

  std::vector<VectorTile> tiles_;
  std::map<VectorTile, int> tileIds_;
  RECT clip_{};
};

// Appends `v` to `out` with at most two decimals, without trailing zeros or a
// leading zero ("-.25", "3", "12.5").
void appendNumber(std::string& out, double v);
void appendInt(std::string& out, long v);

// A stroke through points only, with no fill: one that lines drawn end to end
// (LineTo after LineTo) may carry on.
bool continuesLines(const VectorPath& path, const VectorFill& fill, const VectorStroke& stroke);

// The shapes in centre space.
VectorPath polylineShape(const POINT* points, int count, bool closed);
VectorPath rectangleShape(RECT box);
VectorPath roundRectShape(RECT box, int ellipseWidth, int ellipseHeight);
VectorPath ellipseShape(RECT box);
VectorPath arcShape(ArcKind kind, RECT box, POINT start, POINT end);

} // namespace gdi
