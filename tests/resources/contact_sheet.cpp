// Writes every palette bitmap, the three cursors and the program icon, enlarged,
// into one PNG image so that the pictures can be looked at together:
//   resources_contact_sheet out.png [scale]
// Row 1: the plain faces; row 2: "_D"; row 3: "_DD"; row 4: cursors (hot spot
// in red) and the icon, on a checked background that shows transparency.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/bitmap_resource.h"
#include "resources/cursor_resource.h"
#include "resources/icon_resource.h"
#include "resources/resource_pixels.h"

namespace {

// The column order of the sheet; each name is joined to a row's suffix to find a bitmap.
constexpr const char* TOOLS[] = {"PTR",   "ABC",   "LINE", "BOX",  "CRVBOX", "ELLIPSE",
                                 "CURVE", "SLICE", "PIE",  "POLY", "UNPOLY", "SPLINE"};
constexpr const char* SUFFIXES[] = {"", "_D", "_DD"};
// A cell is 36 source pixels square; bitmaps sit 6 pixels in, cursors and the icon 2.
constexpr int CELL = 36; // source pixels per cell, the gap included

struct Sheet {
  int width, height, scale;
  std::vector<uint32_t> rgb;

  // One source pixel becomes a scale-by-scale block; rgb is row-major over the enlarged width,
  // held as 0xRRGGBB.
  void plot(int x, int y, uint32_t color) {
    for (int dy = 0; dy < scale; ++dy)
      for (int dx = 0; dx < scale; ++dx)
        rgb[static_cast<size_t>((y * scale + dy) * width + x * scale + dx)] = color;
  }
  // Draws ARGB pixels; transparent ones keep the background.
  void blit(int left, int top, int w, int h, const std::vector<uint32_t>& argb) {
    // Any pixel with nonzero alpha is drawn fully opaque; there is no blending.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (uint32_t p = argb[static_cast<size_t>(y * w + x)]; (p >> 24) != 0)
          plot(left + x, top + y, p & 0xFFFFFF);
  }
};

// PNG with uncompressed ("stored") deflate blocks: no library needed, and the
// sheet is small.
class PngWriter {
public:
  explicit PngWriter(FILE* f) : file_(f) {}

  // The length counts only the data, while the CRC covers the four type bytes and the data, as PNG
  // requires.
  void chunk(const char* type, const std::vector<uint8_t>& data) {
    put32(static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    std::fwrite(body.data(), 1, body.size(), file_);
    put32(crc32(body));
  }

private:
  // Big-endian, the byte order of every PNG integer.
  void put32(uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    std::fwrite(b, 1, 4, file_);
  }
  // The reflected CRC-32 that PNG uses; `0 - (crc & 1)` is all ones when the low bit is set and
  // zero otherwise, so the polynomial is XORed in without a branch.
  static uint32_t crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (uint8_t byte : bytes) {
      crc ^= byte;
      for (int k = 0; k < 8; ++k)
        crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
  }
  FILE* file_;
};

void append32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<uint8_t>(v >> shift));
}

// Header bytes 0x78 0x01, then stored blocks, then the Adler-32 of the raw bytes (sums modulo
// 65521) appended big-endian.
std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds at most 65535 bytes, so 100000 bytes become blocks of 65535 and 34465.
  // The `at == 0` test still writes one empty final block when raw is empty.
  for (size_t at = 0; at == 0 || at < raw.size(); at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    // A whole header byte: bit 0 marks the final block and the type bits are zero (stored), so the
    // length fields start byte-aligned.
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // LEN is little-endian, followed by its one's complement NLEN.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
  }
  append32(z, (b << 16) | a);
  return z;
}

bool writePng(const Sheet& sheet, const char* path) {
  FILE* f = std::fopen(path, "wb");
  if (!f)
    return false;
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::fwrite(signature, 1, 8, f);
  std::vector<uint8_t> header;
  append32(header, static_cast<uint32_t>(sheet.width));
  append32(header, static_cast<uint32_t>(sheet.height));
  // Depth 8, colour type 2 (truecolour RGB), then default compression, filter method and no
  // interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
  std::vector<uint8_t> raw;
  for (int y = 0; y < sheet.height; ++y) {
    // Each scanline starts with its filter type byte; 0 leaves the bytes as they are.
    raw.push_back(0); // no filter
    for (int x = 0; x < sheet.width; ++x) {
      const uint32_t p = sheet.rgb[static_cast<size_t>(y * sheet.width + x)];
      raw.insert(raw.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    }
  }
  PngWriter png(f);
  png.chunk("IHDR", header);
  png.chunk("IDAT", storedZlib(raw));
  png.chunk("IEND", {});
  // fclose flushes buffered output, so its result reports whether the file was finished.
  return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s out.png [scale]\n", argv[0]);
    return 2;
  }
  // The default scale is 6, giving a sheet of 12 * 36 * 6 = 2592 by 4 * 36 * 6 = 864 pixels.
  const int scale = argc > 2 ? std::atoi(argv[2]) : 6;
  Sheet sheet{12 * CELL * scale, 4 * CELL * scale, scale, {}};
  sheet.rgb.resize(static_cast<size_t>(sheet.width * sheet.height));
  // A checkerboard of 4-by-4 source-pixel squares in two light blues, so transparent pixels show
  // through.
  for (int y = 0; y < 4 * CELL; ++y)
    for (int x = 0; x < 12 * CELL; ++x)
      sheet.plot(x, y, ((x / 4 + y / 4) % 2) ? 0x9FC5E8 : 0xD9EAF7);

  for (int row = 0; row < 3; ++row) {
    for (int tool = 0; tool < 12; ++tool) {
      const BitmapResource* b = findBitmapResource(std::string(TOOLS[tool]) + SUFFIXES[row]);
      // A bitmap that is not found leaves its cell as background.
      if (b)
        sheet.blit(tool * CELL + 6, row * CELL + 6, b->width, b->height, bitmapToArgb32(*b));
    }
  }
  const char* cursors[] = {"MOVE_HAND", "STRETCH_HAND", "CROSS_CUR"};
  for (int i = 0; i < 3; ++i) {
    const CursorResource* c = findCursorResource(cursors[i]);
    const int left = i * CELL + 2, top = 3 * CELL + 2;
    sheet.blit(left, top, CURSOR_SIZE, CURSOR_SIZE, cursorToArgb32(*c));
    // Plotted after the blit so the red hot-spot pixel stays on top of the cursor.
    sheet.plot(left + c->hotX, top + c->hotY, 0xFF0000);
  }
  const IconResource* icon = findIconResource("QUILLORA");
  // The icon takes column 4 of the last row, after the three cursors.
  sheet.blit(4 * CELL + 2, 3 * CELL + 2, ICON_SIZE, ICON_SIZE, iconToArgb32(*icon));
  return writePng(sheet, argv[1]) ? 0 : 1;
}
