// What one primitive touches, as one class per device pixel over the primitive's
// clipped bounding box: fill, styled-pen gap, or pen. Marking keeps the strongest
// class, so every pixel is combined with the destination exactly once, whatever
// overlaps the primitive has with itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QtGlobal>

#include "platform/gdi/draw_style.h"

class QImage;

namespace gdi {

enum : uint8_t { kNone = 0, kFill = 1, kGap = 2, kPen = 3 };

class CoverageMask {
public:
  // An empty `area` gives a mask that ignores every mark.
  explicit CoverageMask(RECT area);
  // With `image` (direct mode) marks are painted on it at once, so callers mark the
  // fill before the pen (the pen then wins, as the strongest class does in a mask).
  // composite() does nothing.
  CoverageMask(RECT area, QImage* image, const DrawStyle& style, bool monochrome);
  // Direct mode gives the mask's pixels for R2_COPYPEN when no pixel can get both a
  // dash and a gap: always for an unstyled pen, and for a styled one when the outline
  // visits each of its pixels once (`outlineOnce`: figure borders, single lines).
  static bool canPaintDirectly(const DrawStyle& style, bool outlineOnce = false) {
    return style.rop2 == R2_COPYPEN && (outlineOnce || !style.pen.isStyled());
  }
  ~CoverageMask();
  CoverageMask(const CoverageMask&) = delete;
  CoverageMask& operator=(const CoverageMask&) = delete;

  const RECT& area() const { return area_; }
  bool isEmpty() const { return area_.left >= area_.right || area_.top >= area_.bottom; }

  void mark(int x, int y, uint8_t cls) {
    if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom)
      return;
    if (direct_) {
      if (cls == kFill)
        paint(y, x, x, cls);
      else
        reinterpret_cast<uint32_t*>(bits_ + y * stride_)[x] = cls == kPen ? penColor_ : gapColor_;
      return;
    }
    uint8_t& c = cells_[static_cast<size_t>(y - area_.top) * width_ + (x - area_.left)];
    if (c < cls)
      c = cls;
  }
  void markSpan(int y, int x0, int x1, uint8_t cls);
  uint8_t at(int x, int y) const;

  // Combines every marked pixel with the image through the style's ROP2. Pen pixels
  // take the pen colour, gaps the background colour, fill pixels the brush.
  void composite(QImage& image, const DrawStyle& style, bool monochrome) const;

private:
  RECT area_;
  int width_ = 0;
  // Cells live in a buffer reused from mask to mask (one primitive at a time); a
  // mask made while another is alive gets its own.
  std::vector<uint8_t> own_;
  uint8_t* cells_ = nullptr;
  bool borrowed_ = false;
  // Direct mode.
  QImage* direct_ = nullptr;
  const DrawStyle* style_ = nullptr;
  bool monochrome_ = false;
  uint32_t penColor_ = 0, gapColor_ = 0;
  uchar* bits_ = nullptr; // the image's pixels, fetched once (scanLine() checks for sharing)
  qsizetype stride_ = 0;
  void paint(int y, int x0, int x1, uint8_t cls);
  // The brush's 8x8 device tile, each row worked out on first use.
  void prepareTileRow(const DrawStyle& style, bool monochrome, int y) const;
  // Rows are filled in when first used (tileRowsReady_), so the arrays need no
  // clearing for the many masks that never use them.
  mutable unsigned tileRowsReady_ = 0;
  mutable unsigned tileRowsFull_ = 0; // rows where every pixel paints
  mutable uint32_t tileColor_[64];    // with the alpha bits, as surface pixels
  mutable bool tilePaints_[64];
  void allocateCells();
};

// The device colour (0xRRGGBB) for a COLORREF, black or white on a monochrome surface.
inline uint32_t deviceColor(COLORREF color, bool monochrome) {
  const uint32_t r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  if (monochrome)
    return (r + g + b) >= 384 ? 0xFFFFFF : 0;
  return (r << 16) | (g << 8) | b;
}

// Brush colour at a device pixel; false where a hatch gap is left alone (TRANSPARENT).
bool brushColorAt(const DrawStyle& style, int x, int y, bool monochrome, uint32_t* out);

} // namespace gdi
