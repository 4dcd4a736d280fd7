#include "platform/gdi/coverage_mask.h"

#include <QImage>
#include <algorithm>

#include "platform/gdi/rop.h"

namespace gdi {

CoverageMask::CoverageMask(RECT area) : area_(area) {
  if (isEmpty()) {
    area_ = RECT{0, 0, 0, 0};
    return;
  }
  width_ = area_.right - area_.left;
  cells_.assign(static_cast<size_t>(width_) * (area_.bottom - area_.top), kNone);
}

void CoverageMask::markSpan(int y, int x0, int x1, uint8_t cls) {
  if (y < area_.top || y >= area_.bottom)
    return;
  x0 = std::max(x0, area_.left);
  x1 = std::min(x1, area_.right - 1);
  uint8_t* row = cells_.data() + static_cast<size_t>(y - area_.top) * width_ - area_.left;
  for (int x = x0; x <= x1; ++x)
    if (row[x] < cls)
      row[x] = cls;
}

uint8_t CoverageMask::at(int x, int y) const {
  if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom)
    return kNone;
  return cells_[static_cast<size_t>(y - area_.top) * width_ + (x - area_.left)];
}

uint32_t deviceColor(COLORREF color, bool monochrome) {
  const uint32_t r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  if (monochrome)
    return (r + g + b) >= 384 ? 0xFFFFFF : 0;
  return (r << 16) | (g << 8) | b;
}

bool brushColorAt(const DrawStyle& style, int x, int y, bool monochrome, uint32_t* out) {
  const DeviceBrush& brush = style.brush;
  switch (brush.style) {
  case BS_HATCHED:
    if (hatchBit(brush.hatch, x, y)) {
      *out = deviceColor(brush.color, monochrome);
      return true;
    }
    if (style.bkMode != OPAQUE)
      return false;
    *out = deviceColor(style.bkColor, monochrome);
    return true;
  case BS_PATTERN:
    if (!brush.monoPattern) {
      *out = deviceColor(brush.colors[(y & 7) * 8 + (x & 7)], monochrome);
      return true;
    }
    *out = (brush.bits[y & 7] & (0x80 >> (x & 7))) ? deviceColor(style.bkColor, monochrome)
                                                   : deviceColor(style.textColor, monochrome);
    return true;
  case BS_HOLLOW:
    return false;
  default:
    *out = deviceColor(brush.color, monochrome);
    return true;
  }
}

void CoverageMask::composite(QImage& image, const DrawStyle& style, bool monochrome) const {
  if (isEmpty())
    return;
  const uint32_t pen = deviceColor(style.pen.color, monochrome);
  const uint32_t gap = deviceColor(style.bkColor, monochrome);
  const int rop = style.rop2;
  for (int y = area_.top; y < area_.bottom; ++y) {
    const uint8_t* cells = cells_.data() + static_cast<size_t>(y - area_.top) * width_;
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int i = 0; i < width_; ++i) {
      const uint8_t c = cells[i];
      if (c == kNone)
        continue;
      const int x = area_.left + i;
      uint32_t src = pen;
      if (c == kGap)
        src = gap;
      else if (c == kFill && !brushColorAt(style, x, y, monochrome, &src))
        continue;
      line[x] = 0xFF000000u | applyRop2(rop, src, line[x] & kColorBits);
    }
  }
}

bool hatchBit(int hatch, int x, int y) {
  x &= 7;
  y &= 7;
  switch (hatch) {
  case HS_HORIZONTAL:
    return y == 0;
  case HS_VERTICAL:
    return x == 0;
  case HS_FDIAGONAL:
    return x == y; // "\"
  case HS_BDIAGONAL:
    return x + y == 7; // "/"
  case HS_CROSS:
    return x == 0 || y == 0;
  case HS_DIAGCROSS:
    return x == y || x + y == 7;
  default:
    return false;
  }
}

} // namespace gdi
