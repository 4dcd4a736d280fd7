// What one primitive touches, as one class per device pixel over the primitive's
// clipped bounding box: fill, styled-pen gap, or pen. Marking keeps the strongest
// class, so every pixel is combined with the destination exactly once, whatever
// overlaps the primitive has with itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/draw_style.h"

class QImage;

namespace gdi {

enum : uint8_t { kNone = 0, kFill = 1, kGap = 2, kPen = 3 };

class CoverageMask {
public:
  // An empty `area` gives a mask that ignores every mark.
  explicit CoverageMask(RECT area);
  const RECT& area() const { return area_; }
  bool isEmpty() const { return area_.left >= area_.right || area_.top >= area_.bottom; }

  void mark(int x, int y, uint8_t cls) {
    if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom)
      return;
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
  std::vector<uint8_t> cells_;
};

// The device colour (0xRRGGBB) for a COLORREF, black or white on a monochrome surface.
uint32_t deviceColor(COLORREF color, bool monochrome);

// Brush colour at a device pixel; false where a hatch gap is left alone (TRANSPARENT).
bool brushColorAt(const DrawStyle& style, int x, int y, bool monochrome, uint32_t* out);

} // namespace gdi
