// The raster device alone: many mixed primitives (every figure, pen and fill kind)
// painted into an 800x600 surface at 100 % and at 25 %, and the XOR rubber band.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/gdi.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

// kind picks the figure in drawShape, l, t, r, b give its box, and brush (0 to 3) picks the fill
// kind with hatch as its hatch index; only the polygon and polyline use points.
struct Shape {
  int kind, l, t, r, b, penStyle, penWidth, brush, hatch;
  COLORREF pen, fill;
  std::vector<POINT> points;
};

// Objects of 10 to 120 units spread over a drawing that fills the surface at 100 %.
std::vector<Shape> makeShapes(int count, int span) {
  // Fixed seed, so every run paints the same shapes.
  std::mt19937 rng(1234);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<Shape> shapes;
  for (int i = 0; i < count; ++i) {
    Shape s;
    s.kind = i % 10;
    // Left edges reach span * 4 / 3 and tops reach span, matching the surface's 4:3 shape; with
    // span 600 the shapes cover 800 by 600 units.
    s.l = uniform(-20, span * 4 / 3);
    s.t = uniform(-20, span);
    s.r = s.l + uniform(10, 120);
    s.b = s.t + uniform(10, 120);
    // Seven pens in ten are solid; the rest take a style from PS_DASH to PS_NULL.
    s.penStyle = uniform(0, 9) < 7 ? PS_SOLID : uniform(PS_DASH, PS_NULL);
    s.penWidth = uniform(0, 9) < 6 ? 0 : uniform(1, 6);
    s.brush = uniform(0, 3); // hollow, solid, hatched, pattern
    s.hatch = uniform(0, 5);
    s.pen = RGB(uniform(0, 255), uniform(0, 255), uniform(0, 255));
    s.fill = RGB(uniform(0, 255), uniform(0, 255), uniform(0, 255));
    for (int k = 0; k < 6; ++k)
      s.points.push_back({uniform(s.l, s.r), uniform(s.t, s.b)});
    shapes.push_back(std::move(s));
  }
  return shapes;
}

void drawShape(HDC dc, const Shape& s, HBITMAP pattern) {
  // The width is used only for solid pens; every other style gets width 0.
  HPEN pen = CreatePen(s.penStyle, s.penStyle == PS_SOLID ? s.penWidth : 0, s.pen);
  // Brush 3 passes the pattern bitmap's handle in lbHatch; the others pass the hatch index.
  LOGBRUSH lb{s.brush == 3 ? BS_PATTERN
                           : static_cast<UINT>(s.brush == 0   ? BS_HOLLOW
                                               : s.brush == 1 ? BS_SOLID
                                                              : BS_HATCHED),
              s.fill, s.brush == 3 ? reinterpret_cast<ULONG_PTR>(pattern) : ULONG_PTR(s.hatch)};
  HBRUSH brush = CreateBrushIndirect(&lb);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  // Odd kinds paint on an opaque background and even kinds on a transparent one, so both modes are
  // timed.
  SetBkMode(dc, s.kind % 2 ? OPAQUE : TRANSPARENT);
  SetTextColor(dc, s.fill);
  const int cx = (s.l + s.r) / 2;
  switch (s.kind) {
  case 0:
    Rectangle(dc, s.l, s.t, s.r, s.b);
    break;
  case 1:
    RoundRect(dc, s.l, s.t, s.r, s.b, (s.r - s.l) / 4, (s.b - s.t) / 4);
    break;
  case 2:
    Ellipse(dc, s.l, s.t, s.r, s.b);
    break;
  case 3:
    Arc(dc, s.l, s.t, s.r, s.b, s.r, s.t, s.l, s.b);
    break;
  case 4:
    Chord(dc, s.l, s.t, s.r, s.b, s.r, s.b, cx, s.t);
    break;
  case 5:
    Pie(dc, s.l, s.t, s.r, s.b, s.l, s.t, s.r, s.t);
    break;
  case 6:
    Polygon(dc, s.points.data(), 6);
    break;
  case 7:
    Polyline(dc, s.points.data(), 6);
    break;
  case 8:
    MoveTo(dc, s.l, s.t), LineTo(dc, s.r, s.b);
    break;
  default:
    TextOut(dc, s.l, s.t, "Quillora", 8);
    break;
  }
  // Stock objects are selected back so the pen and brush are out of the DC when deleted; making
  // and deleting them is part of each shape's timed cost.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

void paintShapes(benchmark::State& state, int windowExt) {
  // span is 600 times windowExt, so the shapes fill the 800 x 600 surface at either scale.
  const auto shapes = makeShapes(static_cast<int>(state.range(0)), kHeight * windowExt);
  const uint8_t rows[16] = {0x77, 0, 0xA3, 0, 0xC1, 0, 0xE2, 0, 0x77, 0, 0x2E, 0, 0x1C, 0, 0x3A, 0};
  // An 8 x 8 one-bit bitmap; each row is padded to two bytes, hence sixteen bytes.
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
  HFONT font = CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HDC dc = createRasterDC(kWidth, kHeight);
  // Each device pixel covers windowExt logical units: with windowExt 4, 3200 x 2400 units fit in
  // 800 x 600 pixels, the 25 % view.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, windowExt, windowExt);
  SetViewportExt(dc, 1, 1);
  SelectObject(dc, font);
  for (auto _ : state) {
    // The clear is given in logical units, so it covers the whole surface at either scale.
    PatBlt(dc, 0, 0, kWidth * windowExt, kHeight * windowExt, WHITENESS);
    for (const Shape& s : shapes)
      drawShape(dc, s, pattern);
    // Reading a pixel makes each repetition's painting observable.
    benchmark::DoNotOptimize(GetPixel(dc, 0, 0));
  }
  // The font is deselected before the DC and the font are deleted.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteDC(dc);
  DeleteObject(font);
  DeleteObject(pattern);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MixedPrimitives100(benchmark::State& state) { paintShapes(state, 1); }
void BM_MixedPrimitives25(benchmark::State& state) { paintShapes(state, 4); }

// One mouse move of a creation gesture: erase and redraw a dotted XOR rectangle.
void BM_XorRubberBand(benchmark::State& state) {
  HDC dc = createRasterDC(kWidth, kHeight);
  HPEN dot = CreatePen(PS_DOT, 0, 0);
  SelectObject(dc, dot);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  SetROP2(dc, R2_XORPEN);
  int i = 0;
  for (auto _ : state) {
    // Two XOR outlines a pixel apart stand for erasing the old band and drawing the new one; i
    // varies the size from one move to the next.
    Rectangle(dc, 100, 100, 400 + i % 7, 300 + i % 5);
    Rectangle(dc, 100, 100, 401 + i % 7, 301 + i % 5);
    ++i;
  }
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(dot);
  DeleteDC(dc);
}

} // namespace

// 1,000 and 10,000 shapes at full scale; only 10,000 at 25 %.
BENCHMARK(BM_MixedPrimitives100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedPrimitives25)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XorRubberBand)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
