// Memory metafiles: a recording DC keeps the calls made on it, in logical units, with
// a copy of every object selected; playing them back makes the same calls on any DC.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/gdi_types.h"

namespace gdi {

struct MetaCall {
  enum class Op {
    SetMapMode,
    SetWindowOrg,
    SetWindowExt,
    SetViewportOrg,
    SetViewportExt,
    SetROP2,
    SetBkMode,
    SetBkColor,
    SetTextColor,
    SetTextAlign,
    SaveDC,
    RestoreDC,
    IntersectClipRect,
    SelectPen,
    SelectBrush,
    SelectFont,
    MoveTo,
    LineTo,
    Polyline,
    Polygon,
    Rectangle,
    RoundRect,
    Ellipse,
    Arc,
    Chord,
    Pie,
    SetPixel,
    PatBlt,
    TextOut
  };
  Op op;
  std::array<int, 8> args{};
  DWORD value = 0; // colours, raster operations
  std::vector<POINT> points;
  std::string text;
  LOGPEN pen;
  LOGBRUSH brush; // lbHatch of a pattern brush is unused: the bits are below
  bool patternMono = true;
  std::array<uint8_t, 8> patternBits{};
  std::array<COLORREF, 64> patternColors{};
  LOGFONT font;
};

class MetaFileRecorder {
public:
  void add(MetaCall call) { calls_.push_back(std::move(call)); }
  std::vector<MetaCall> take() { return std::move(calls_); }

private:
  std::vector<MetaCall> calls_;
};

MetaCall metaCall(MetaCall::Op op, std::initializer_list<int> args = {}, DWORD value = 0);

} // namespace gdi

struct MetaFileRecord {
  static constexpr uint32_t kMagic = 0x4D455441;
  uint32_t magic = kMagic;
  std::vector<gdi::MetaCall> calls;
};
