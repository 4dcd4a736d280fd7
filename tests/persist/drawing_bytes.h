// Hand-made stored bytes for reader tests: files of the older version, damaged
// files, and the exact layout the writer must produce. Every number goes in
// little-endian, word by word, independently of the writer under test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/draw_object.h"

struct Bytes {
  std::vector<uint8_t> data;

  Bytes& word(int v) {
    data.push_back(static_cast<uint8_t>(v));
    data.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  Bytes& dword(uint32_t v) {
    return word(static_cast<int>(v & 0xFFFF)).word(static_cast<int>(v >> 16));
  }
  Bytes& raw(std::string_view s) {
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& zeros(size_t n) {
    data.insert(data.end(), n, 0);
    return *this;
  }
  Bytes& operator+=(const Bytes& more) {
    data.insert(data.end(), more.data.begin(), more.data.end());
    return *this;
  }
  Bytes& cut(size_t n) { // drops the last n bytes
    data.resize(data.size() - n);
    return *this;
  }
  Bytes prefix(size_t n) const {
    Bytes b;
    b.data.assign(data.begin(), data.begin() + n);
    return b;
  }
  std::string str() const { return std::string(data.begin(), data.end()); }
};

inline Bytes operator+(Bytes a, const Bytes& b) { return a += b; }

// Header (tag, notice, NUL) and settings block.
inline Bytes preambleBytes(std::string_view tag = "Quillora v1.4", const DrawingSettings& s = {}) {
  Bytes b;
  b.raw(tag).raw("hand written").zeros(1);
  for (int v : {s.drawingWidth, s.drawingHeight, s.majorGridX, s.majorGridY, s.minorGridX,
                s.minorGridY, s.showGrid, s.snapToGrid})
    b.word(v);
  return b;
}

// The style every hand-made record carries.
constexpr int16_t STYLE_PEN_WIDTH = 3;
constexpr uint32_t STYLE_PEN_COLOR = 0x00112233, STYLE_BRUSH_COLOR = 0x00445566;

// kind, bounds, style, (v1.4: descLength, link word, description), link words.
// `desc` is stored with a NUL added; with `rawDescLength` that word is stored
// and `desc` as it is.
inline Bytes recordHead(int kind, Bounds16 r, std::string_view desc = "", bool v13 = false,
                        int rawDescLength = -1) {
  Bytes b;
  b.word(kind).word(r.left).word(r.top).word(r.right).word(r.bottom);
  b.word(0 /* solid */).word(STYLE_PEN_WIDTH).dword(STYLE_PEN_COLOR);
  b.word(2).word(4).dword(STYLE_BRUSH_COLOR).word(2);
  if (!v13) {
    int length = rawDescLength >= 0 ? rawDescLength : desc.empty() ? 0 : int(desc.size()) + 1;
    b.word(length).word(0x5A5A); // a link word that must be ignored
    b.raw(desc);
    if (rawDescLength < 0 && !desc.empty())
      b.zeros(1);
  }
  return b.word(0x1111).word(0x2222).word(0x3333).word(0x4444); // ignored link words
}

inline Bytes boxRecord(Bounds16 r, std::string_view desc = "", bool v13 = false, int kind = BOX) {
  return recordHead(kind, r, desc, v13).zeros(16);
}

// `count` overrides the stored point count.
inline Bytes pointRecord(int kind, std::vector<Point16> pts, bool v13 = false,
                         std::optional<int> count = {}) {
  Bytes b = recordHead(kind, {0, 0, 9, 9}, "", v13);
  b.word(count.value_or(int(pts.size())));
  for (Point16 p : pts)
    b.word(p.x).word(p.y);
  return b.zeros(14);
}

inline Bytes textRecord(std::string_view text, bool v13 = false, int length = -1) {
  Bytes b = recordHead(ABC, {5, 5, 50, 20}, "", v13);
  b.word(FACE_ARIAL).word(13).word(STYLE_NORMAL);
  b.word(length >= 0 ? length : int(text.size()) + 1).word(1).word(0);
  b.raw(text);
  if (length < 0)
    b.zeros(1);
  return b.zeros(4);
}

inline Bytes groupRecord(bool v13 = false) {
  return recordHead(GROUP, {0, 0, 9, 9}, "", v13).zeros(16);
}

inline Bytes groupEnd() { return Bytes().word(GROUP_END); }

// A record of a kind this program does not know: its fixed part only, bounds
// stored right to left and bottom to top, and a kind tail of which every byte
// differs.
inline Bytes unknownRecord(int kind, std::string_view desc = "", bool v13 = false) {
  Bytes b = recordHead(kind, {40, 30, 20, 10}, desc, v13);
  for (int i = 0; i < 16; ++i)
    b.data.push_back(static_cast<uint8_t>(0xA0 + i));
  return b;
}
