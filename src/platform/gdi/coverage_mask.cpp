/*
 * Records which device pixels one primitive covers, and with which class, then puts them on a
 * QImage; in direct mode it paints them on the image at once instead. Cells are one byte per pixel
 * over the area, held in a thread-local buffer that one mask at a time borrows. mark and markSpan
 * raise a cell to the strongest class, and composite later reads each cell once and combines it
 * with the image through the ROP2. Fill pixels take their colour from an 8x8 device tile that
 * prepareTileRow builds a row at a time, for both composite and the direct-mode paint.
 */
#include "platform/gdi/coverage_mask.h"

#include <QImage>
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/gdi/rop.h"

namespace gdi {

namespace {
std::vector<uint8_t>& sharedCells() {
  // thread_local, so each thread's masks get their own buffer; it keeps its largest size between
  // masks, so it only grows when a bigger area arrives.
  thread_local std::vector<uint8_t> cells;
  return cells;
}
// True while a live mask on this thread holds the shared buffer; allocateCells sets it and the
// destructor of that mask clears it.
thread_local bool sharedCellsInUse = false;
} // namespace

CoverageMask::CoverageMask(RECT area) : area_(area) { allocateCells(); }

void CoverageMask::allocateCells() {
  // An empty or inverted area is reset to all zeros, so mark, markSpan and at reject every
  // coordinate and no cells are set up.
  if (isEmpty()) {
    area_ = RECT{0, 0, 0, 0};
    return;
  }
  width_ = area_.right - area_.left;
  // Example: area {10, 20, 110, 70} gives width 100 and 50 rows, so 5000 cells; the product is
  // taken in size_t.
  const size_t size = static_cast<size_t>(width_) * (area_.bottom - area_.top);
  std::vector<uint8_t>* store = &own_;
  // A mask made while another is alive falls back to own_, so two masks never write the same
  // cells.
  if (!sharedCellsInUse) {
    sharedCellsInUse = borrowed_ = true;
    store = &sharedCells();
  }
  // The buffer only grows and may be longer than this mask needs, which is why the fill below
  // covers just `size` cells.
  if (store->size() < size)
    store->resize(size);
  cells_ = store->data();
  // kNone is 0, which composite relies on when it tests eight cells at once against zero.
  std::fill(cells_, cells_ + size, kNone);
}

// The tile is kept in device terms, the brush origin applied, so that painting looks
// colours up by x & 7 and y & 7 alone. The row's colours are kept as surface pixels
// (with the alpha bits), ORed in with each colour: rewriting the stored row as a whole
// would stall on the fresh stores.
void CoverageMask::prepareTileRow(const DrawStyle& style, bool monochrome, int y) const {
  // The tile repeats every 8 device rows, so y & 7 picks both the ready bit and the array row; y =
  // 13 uses row 5.
  const int row = y & 7;
  if (tileRowsReady_ & (1u << row))
    return;
  constexpr uint32_t kOpaque = 0xFF000000u;
  uint32_t* color = tileColor_ + row * 8;
  bool* paints = tilePaints_ + row * 8;
  const DeviceBrush& brush = style.brush;
  // Device column x shows pattern column x - origin.x: the row's bits turned right.
  const auto deviceBits = [&](uint8_t bits) { return std::rotr(bits, brush.origin.x & 7); };
  if (brush.style == BS_PATTERN && brush.monoPattern) {
    const uint32_t ink = kOpaque | deviceColor(style.textColor, monochrome);
    const uint32_t back = kOpaque | deviceColor(style.bkColor, monochrome);
    const uint8_t bits = deviceBits(brush.bits[patternRow(brush, y)]);
    for (int x = 0; x < 8; ++x) {
      color[x] = (bits & (0x80 >> x)) ? back : ink;
      paints[x] = true;
    }
  } else if (brush.style == BS_SOLID) {
    const uint32_t c = kOpaque | deviceColor(brush.color, monochrome);
    for (int x = 0; x < 8; ++x) {
      color[x] = c;
      paints[x] = true;
    }
  } else if (brush.style == BS_HATCHED && brush.hatch >= HS_HORIZONTAL &&
             brush.hatch <= HS_DIAGCROSS) {
    // As brushColorAt, a row at a time.
    const uint8_t bits = deviceBits(hatchRow(brush.hatch, patternRow(brush, y)));
    const uint32_t ink = kOpaque | deviceColor(brush.color, monochrome);
    const uint32_t back = kOpaque | deviceColor(style.bkColor, monochrome);
    // In TRANSPARENT mode the pixels between hatch lines do not paint, so such a row is never
    // marked full.
    const bool opaque = style.bkMode == OPAQUE;
    for (int x = 0; x < 8; ++x) {
      const bool line = bits & (0x80 >> x);
      color[x] = line ? ink : back;
      paints[x] = line || opaque;
    }
  } else {
    for (int x = 0; x < 8; ++x) {
      uint32_t c = 0;
      // Tile column x and row (0..7) stand for every device pixel with the same residues modulo 8,
      // since brushColorAt subtracts the origin modulo 8; a hollow brush paints nothing here.
      paints[x] = brushColorAt(style, x, row, monochrome, &c);
      color[x] = kOpaque | c;
    }
  }
  // The full bit lets paint copy the row in whole 8-pixel blocks.
  tileRowsReady_ |= 1u << row;
  if (std::all_of(paints, paints + 8, [](bool p) { return p; }))
    tileRowsFull_ |= 1u << row;
}

CoverageMask::CoverageMask(RECT area, QImage* image, const DrawStyle& style, bool monochrome)
    : area_(area), direct_(image), style_(&style), monochrome_(monochrome) {
  // Pen and gap colours are worked out once, already opaque, because direct-mode marks write them
  // straight into the image.
  penColor_ = 0xFF000000u | deviceColor(style.pen.color, monochrome);
  gapColor_ = 0xFF000000u | deviceColor(style.bkColor, monochrome);
  if (!direct_) {
    allocateCells();
  } else if (isEmpty()) {
    area_ = RECT{0, 0, 0, 0};
  } else {
    // paint and mark write one uint32_t per pixel through bits_ and stride_.
    bits_ = direct_->bits();
    stride_ = direct_->bytesPerLine();
  }
}

CoverageMask::~CoverageMask() {
  // Only the mask that borrowed the shared buffer clears the flag; a mask on own_ leaves it set
  // for the one still holding it.
  if (borrowed_)
    sharedCellsInUse = false;
}

void CoverageMask::markSpan(int y, int x0, int x1, uint8_t cls) {
  if (y < area_.top || y >= area_.bottom)
    return;
  x0 = std::max(x0, area_.left);
  // x1 is inclusive, so it is clamped to right - 1; a span wholly outside leaves x0 > x1 and
  // nothing is marked.
  x1 = std::min(x1, area_.right - 1);
  if (direct_) {
    if (x0 <= x1)
      paint(y, x0, x1, cls);
    return;
  }
  // The row pointer is shifted by -area_.left so row[x] takes the device x directly.
  uint8_t* row = cells_ + static_cast<size_t>(y - area_.top) * width_ - area_.left;
  for (int x = x0; x <= x1; ++x)
    if (row[x] < cls)
      row[x] = cls;
}

// Outside the area this reads as kNone, so callers can probe neighbours without range checks.
uint8_t CoverageMask::at(int x, int y) const {
  if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom)
    return kNone;
  return cells_[static_cast<size_t>(y - area_.top) * width_ + (x - area_.left)];
}

bool brushColorAt(const DrawStyle& style, int x, int y, bool monochrome, uint32_t* out) {
  const DeviceBrush& brush = style.brush;
  const int column = patternColumn(brush, x), row = patternRow(brush, y);
  switch (brush.style) {
  case BS_HATCHED:
    if (hatchBit(brush.hatch, column, row)) {
      *out = deviceColor(brush.color, monochrome);
      return true;
    }
    if (style.bkMode != OPAQUE)
      return false;
    *out = deviceColor(style.bkColor, monochrome);
    return true;
  case BS_PATTERN:
    // A colour pattern reads 64 COLORREFs row by row; without them it falls back to the mono bits.
    if (!brush.monoPattern && brush.colors) {
      *out = deviceColor(brush.colors[row * 8 + column], monochrome);
      return true;
    }
    *out = (brush.bits[row] & (0x80 >> column)) ? deviceColor(style.bkColor, monochrome)
                                                : deviceColor(style.textColor, monochrome);
    return true;
  case BS_HOLLOW:
    return false;
  // BS_SOLID and every style not listed above paint brush.color.
  default:
    *out = deviceColor(brush.color, monochrome);
    return true;
  }
}

void CoverageMask::paint(int y, int x0, int x1, uint8_t cls) {
  auto* line = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
  if (cls != kFill) {
    std::fill(line + x0, line + x1 + 1, cls == kPen ? penColor_ : gapColor_);
    return;
  }
  if (style_->brush.style == BS_SOLID) {
    std::fill(line + x0, line + x1 + 1,
              0xFF000000u | deviceColor(style_->brush.color, monochrome_));
    return;
  }
  prepareTileRow(*style_, monochrome_, y);
  const uint32_t* colors = tileColor_ + (y & 7) * 8;
  // Example: x0 = 5, x1 = 30 writes 5..7 singly, blocks 8..15 and 16..23, then 24..30 singly; a
  // block starting at a multiple of 8 lines up with colors[0].
  if (tileRowsFull_ & (1u << (y & 7))) {
    // From the first multiple of 8 on, the row's eight colours go in a block.
    int x = x0;
    for (; x <= x1 && (x & 7); ++x)
      line[x] = colors[x & 7];
    for (; x + 8 <= x1 + 1; x += 8)
      std::memcpy(line + x, colors, 8 * sizeof(uint32_t));
    for (; x <= x1; ++x)
      line[x] = colors[x & 7];
    return;
  }
  const bool* paints = tilePaints_ + (y & 7) * 8;
  // Rows with non-painting tile pixels leave those image pixels as they are.
  for (int x = x0; x <= x1; ++x)
    if (paints[x & 7])
      line[x] = colors[x & 7];
}

void CoverageMask::composite(QImage& image, const DrawStyle& style, bool monochrome) const {
  // A direct mask has already painted everything, and an empty one has no cells.
  if (isEmpty() || direct_)
    return;
  const uint32_t pen = deviceColor(style.pen.color, monochrome);
  const uint32_t gap = deviceColor(style.bkColor, monochrome);
  const int rop = style.rop2;
  // For R2_COPYPEN the destination is neither read nor passed to applyRop2.
  const bool copy = rop == R2_COPYPEN;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = area_.top; y < area_.bottom; ++y) {
    const uint8_t* cells = cells_ + static_cast<size_t>(y - area_.top) * width_;
    auto* line = reinterpret_cast<uint32_t*>(bits + y * stride) + area_.left;
    for (int i = 0; i < width_; ++i) {
      // Skip untouched cells eight at a time.
      if (i + 8 <= width_ && cells[i] == kNone) {
        uint64_t eight;
        std::memcpy(&eight, cells + i, 8);
        if (eight == 0) {
          i += 7;
          continue;
        }
      }
      const uint8_t c = cells[i];
      if (c == kNone)
        continue;
      uint32_t src = pen;
      if (c == kGap) {
        src = gap;
      } else if (c == kFill) {
        prepareTileRow(style, monochrome, y);
        // The tile column comes from the device x, area_.left + i, not from the offset in the
        // mask.
        const int k = (y & 7) * 8 + ((area_.left + i) & 7);
        if (!tilePaints_[k])
          continue;
        // Alpha is masked off so applyRop2 sees colour bits only; the result is made opaque again
        // below.
        src = tileColor_[k] & kColorBits;
      }
      line[i] = 0xFF000000u | (copy ? src : applyRop2(rop, src, line[i] & kColorBits));
    }
  }
}

uint8_t hatchRow(int hatch, int y) {
  // The six hatches' rows, most significant bit leftmost, from hatchBit.
  static const auto rows = [] {
    std::array<std::array<uint8_t, 8>, HS_DIAGCROSS + 1> table{};
    for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; ++h)
      for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 8; ++x)
          if (hatchBit(h, x, row))
            table[h][row] |= static_cast<uint8_t>(0x80 >> x);
    return table;
  }();
  // The table has entries only up to HS_DIAGCROSS, so hatch is used as an index unchecked;
  // prepareTileRow checks the range before calling.
  return rows[hatch][y & 7];
}

bool hatchBit(int hatch, int x, int y) {
  // Any coordinates may be passed, as both are reduced modulo 8 first.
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
    // An unknown hatch has no lines, so brushColorAt paints only the background colour, and only
    // in OPAQUE mode.
    return false;
  }
}

} // namespace gdi
