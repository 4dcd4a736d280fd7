// Pixel rules of the raster device: coverage, last pixels, raster operations applied
// once per pixel, styled pens, pen widths under zoom.
#include <functional>

#include "gdi_test_support.h"

using namespace gditest;

namespace {

// In the pictures below '.' marks pixels of the colour passed first and '#' every other one.
class Raster : public RasterTest {};

// The one-pixel black border takes the outer ring of x 2..7, y 3..6, and the red brush fills x
// 3..6, y 4..5.
TEST_F(Raster, RectangleCoversLeftTopInclusiveRightBottomExclusive) {
  HBRUSH red = CreateSolidBrush(kRed);
  SelectObject(dc, red);
  Rectangle(dc, 2, 3, 8, 7);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x <= 7 && y >= 3 && y <= 6;
      const bool border = inside && (x == 2 || x == 7 || y == 3 || y == 6);
      const COLORREF want = border ? kBlack : inside ? kRed : kWhite;
      EXPECT_EQ(at(x, y), want) << x << "," << y;
    }
  // The red brush is deselected before it is deleted.
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
}

// Without a pen the fill covers only x 2..4, y 2..3: right edge 6 and bottom edge 5 both lose a
// pixel and no border is drawn.
TEST_F(Raster, NullPenFigureIsOnePixelSmaller) {
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, 2, 2, 6, 5);
  EXPECT_EQ(picture(kWhite, 8, 6), "........\n"
                                   "........\n"
                                   "..###...\n"
                                   "..###...\n"
                                   "........\n"
                                   "........\n");
}

// The first segment paints x 1..4 of row 1; the second starts at (5,1) and paints (5,1) and (5,2),
// leaving out (5,3).
TEST_F(Raster, LineToLeavesOutItsLastPixelAndMovesThePosition) {
  MoveTo(dc, 1, 1);
  LineTo(dc, 5, 1);
  LineTo(dc, 5, 3);
  EXPECT_EQ(picture(kWhite, 7, 4), ".......\n"
                                   ".#####.\n"
                                   ".....#.\n"
                                   ".......\n");
  EXPECT_EQ(GetCurrentPosition(dc), MAKELONG(5, 3));
  // MoveTo returns the previous position packed as x low and y high.
  EXPECT_EQ(MoveTo(dc, 0, 0), MAKELONG(5, 3));
}

// R2_NOT turns a pixel painted twice back to white, so a corner painted by both of its segments
// would show as a gap.
TEST_F(Raster, ClosedLineToOutlineTouchesEachCornerOnce) {
  SetROP2(dc, R2_NOT);
  MoveTo(dc, 1, 1);
  LineTo(dc, 6, 1);
  LineTo(dc, 6, 4);
  LineTo(dc, 1, 4);
  LineTo(dc, 1, 1);
  EXPECT_EQ(picture(kWhite, 8, 6), "........\n"
                                   ".######.\n"
                                   ".#....#.\n"
                                   ".#....#.\n"
                                   ".######.\n"
                                   "........\n");
}

// Every ROP2 code against a few pen/destination pairs, computed from its definition.
TEST_F(Raster, AllSixteenBinaryRasterOperations) {
  // Indexed by ROP2 code 1..16, slot 0 unused; each rule combines pen p and destination d, and the
  // result is masked to 24 bits because ~ also sets the top byte. E.g. R2_XORPEN for the first pen
  // and destination: 0x563412 ^ 0x214365 = 0x777777.
  const std::function<uint32_t(uint32_t, uint32_t)> rule[17] = {
      nullptr,
      [](uint32_t, uint32_t) { return 0u; },
      [](uint32_t p, uint32_t d) { return ~(p | d); },
      [](uint32_t p, uint32_t d) { return d & ~p; },
      [](uint32_t p, uint32_t) { return ~p; },
      [](uint32_t p, uint32_t d) { return p & ~d; },
      [](uint32_t, uint32_t d) { return ~d; },
      [](uint32_t p, uint32_t d) { return p ^ d; },
      [](uint32_t p, uint32_t d) { return ~(p & d); },
      [](uint32_t p, uint32_t d) { return p & d; },
      [](uint32_t p, uint32_t d) { return ~(p ^ d); },
      [](uint32_t, uint32_t d) { return d; },
      [](uint32_t p, uint32_t d) { return d | ~p; },
      [](uint32_t p, uint32_t) { return p; },
      [](uint32_t p, uint32_t d) { return p | ~d; },
      [](uint32_t p, uint32_t d) { return p | d; },
      [](uint32_t, uint32_t) { return 0xFFFFFFu; },
  };
  const COLORREF pens[] = {RGB(0x12, 0x34, 0x56), RGB(0xF0, 0x0F, 0xAA), kBlack, kWhite};
  const COLORREF dests[] = {RGB(0x65, 0x43, 0x21), RGB(0x0F, 0xF0, 0x55), kWhite};
  for (int rop = R2_BLACK; rop <= R2_WHITE; ++rop)
    for (COLORREF p : pens)
      for (COLORREF d : dests) {
        // The destination is set before each case; the line from (1,1) to (2,1) paints only (1,1),
        // since its last pixel is left out.
        SetPixel(dc, 1, 1, d);
        HPEN pen = CreatePen(PS_SOLID, 0, p);
        HGDIOBJ old = SelectObject(dc, pen);
        SetROP2(dc, rop);
        MoveTo(dc, 1, 1);
        LineTo(dc, 2, 1);
        SetROP2(dc, R2_COPYPEN);
        SelectObject(dc, old);
        DeleteObject(pen);
        EXPECT_EQ(at(1, 1), rule[rop](p, d) & 0xFFFFFF)
            << "rop " << rop << " pen " << std::hex << p << " dest " << d;
      }
}

// A figure drawer for the once-per-pixel and twice-restores checks.
struct Figure {
  // Shown in failure messages.
  const char* name;
  // Whether the figure has an inside the brush paints; with a null pen, a figure without one draws
  // nothing.
  bool fills;
  std::function<void(HDC)> draw;
};

// Joining the points in order crosses the edges into a five-pointed star around an inner pentagon.
const POINT kStar[] = {{16, 2}, {24, 28}, {3, 11}, {29, 11}, {8, 28}};
// The zigzag crosses itself, so some pixels lie on two segments.
const POINT kZigzag[] = {{2, 2}, {28, 20}, {2, 20}, {28, 2}, {15, 30}, {15, 1}};

// The clipped figures reach negative coordinates, past the surface's left or top edge.
const Figure kFigures[] = {
    {"line", false, [](HDC dc) { MoveTo(dc, 1, 2), LineTo(dc, 29, 17); }},
    {"rectangle", true, [](HDC dc) { Rectangle(dc, 3, 4, 27, 22); }},
    {"clipped rectangle", true, [](HDC dc) { Rectangle(dc, -5, 10, 40, 50); }},
    {"clipped ellipse", true, [](HDC dc) { Ellipse(dc, -20, -8, 24, 40); }},
    {"round rect", true, [](HDC dc) { RoundRect(dc, 2, 3, 29, 27, 10, 8); }},
    {"ellipse", true, [](HDC dc) { Ellipse(dc, 2, 5, 30, 27); }},
    {"small ellipse", true, [](HDC dc) { Ellipse(dc, 5, 5, 8, 7); }},
    {"arc", false, [](HDC dc) { Arc(dc, 2, 2, 30, 24, 30, 2, 2, 20); }},
    {"chord", true, [](HDC dc) { Chord(dc, 2, 2, 30, 24, 30, 2, 2, 20); }},
    {"pie", true, [](HDC dc) { Pie(dc, 2, 2, 30, 24, 2, 20, 30, 2); }},
    {"full pie", true, [](HDC dc) { Pie(dc, 2, 2, 30, 24, 16, 0, 16, 0); }},
    {"star polygon", true, [](HDC dc) { Polygon(dc, kStar, 5); }},
    {"crossing polyline", false, [](HDC dc) { Polyline(dc, kZigzag, 6); }},
    // Dashes run on past the part outside the surface; steps of a pixel or two, as
    // splines draw.
    {"lines leaving the surface", false,
     [](HDC dc) { MoveTo(dc, 3, 5), LineTo(dc, 40, 7), LineTo(dc, 45, 20), LineTo(dc, 2, 22); }},
    {"short steps", false,
     [](HDC dc) {
       // Each step goes 2 right with y = 30 - i - i % 3, so i = 1, 2, 3 give (4,28), (6,26),
       // (8,27): steps of one or two pixels, sometimes back down.
       MoveTo(dc, 2, 30);
       for (int i = 1; i < 16; ++i)
         LineTo(dc, 2 + 2 * i, 30 - i - i % 3);
     }},
};

// Width 0 is the one-pixel pen.
struct PenCase {
  int style, width;
};
const PenCase kPens[] = {{PS_SOLID, 0},   {PS_SOLID, 1},      {PS_SOLID, 3},
                         {PS_SOLID, 4},   {PS_DOT, 0},        {PS_DASH, 0},
                         {PS_DASHDOT, 0}, {PS_DASHDOTDOT, 0}, {PS_NULL, 0}};

// Drawing any figure twice with R2_XORPEN or R2_NOT restores the surface bit for bit,
// for every pen, brush kind and background mode.
TEST_F(Raster, DrawingTwiceWithXorOrNotRestoresTheSurface) {
  // Noise gives varied starting colours, so any pixel the two draws leave different from before
  // shows up.
  paintNoise();
  const auto before = pixels();
  HBITMAP patternBits = nullptr;
  {
    // Same layout as the scene's pattern: a byte of pixels and a zero pad byte per row.
    const uint8_t rows[16] = {0x77, 0, 0xA3, 0, 0xC1, 0, 0xE2, 0,
                              0x77, 0, 0x2E, 0, 0x1C, 0, 0x3A, 0};
    patternBits = CreateBitmap(8, 8, 1, 1, rows);
  }
  // brushes[0] is the null brush the invisible check compares against.
  HBRUSH brushes[] = {(HBRUSH)GetStockObject(NULL_BRUSH), CreateSolidBrush(RGB(0x33, 0x66, 0x99)),
                      CreateHatchBrush(HS_DIAGCROSS, RGB(200, 10, 10)),
                      CreatePatternBrush(patternBits)};
  for (const Figure& f : kFigures)
    for (const PenCase& pc : kPens)
      for (HBRUSH brush : brushes)
        for (int rop : {R2_XORPEN, R2_NOT})
          for (int bk : {OPAQUE, TRANSPARENT}) {
            HPEN pen = CreatePen(pc.style, pc.width, RGB(0xC0, 0x50, 0x0F));
            SelectObject(dc, pen);
            SelectObject(dc, brush);
            SetROP2(dc, rop);
            SetBkMode(dc, bk);
            SetBkColor(dc, RGB(0x0A, 0xB0, 0x70));
            f.draw(dc);
            // Checked between the two draws, so a figure that drew nothing cannot pass as
            // restored.
            const bool changed = pixels() != before;
            f.draw(dc);
            SelectObject(dc, GetStockObject(BLACK_PEN));
            DeleteObject(pen);
            // A null pen on a figure with no visible fill draws nothing, so no change is expected.
            const bool invisible = pc.style == PS_NULL && (brush == brushes[0] || !f.fills);
            ASSERT_TRUE(changed || invisible)
                << f.name << " pen " << pc.style << "/" << pc.width << " rop " << rop;
            // XOR with the same colour and NOT are each their own inverse, so the surface comes
            // back only if the second draw touches the same pixels with the same colours as the
            // first.
            ASSERT_EQ(pixels(), before) << f.name << " pen " << pc.style << "/" << pc.width
                                        << " rop " << rop << " bk " << bk;
          }
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  for (HBRUSH b : brushes)
    DeleteObject(b);
  DeleteObject(patternBits);
}

// R2_COPYPEN paints straight onto the surface; on black, R2_MERGEPEN (pen | dest)
// gives the same colours through the coverage mask. Both must cover the same pixels.
TEST_F(Raster, CopyFastPathPaintsWhatTheMaskPaints) {
  const uint8_t rows[16] = {0x77, 0, 0xA3, 0, 0xC1, 0, 0xE2, 0, 0x77, 0, 0x2E, 0, 0x1C, 0, 0x3A, 0};
  HBITMAP patternBits = CreateBitmap(8, 8, 1, 1, rows);
  HBRUSH brushes[] = {CreateSolidBrush(RGB(0x33, 0x66, 0x99)),
                      CreateHatchBrush(HS_CROSS, RGB(200, 10, 10)),
                      CreatePatternBrush(patternBits)};
  for (const Figure& f : kFigures)
    for (const PenCase& pc : kPens)
      for (HBRUSH brush : brushes)
        for (int bk : {OPAQUE, TRANSPARENT}) {
          // Pass 0 paints with R2_COPYPEN and pass 1 with R2_MERGEPEN on the same black start;
          // since 0 | c = c, the two results match only if both passes cover the same pixels with
          // the same colours.
          std::vector<COLORREF> result[2];
          for (int pass = 0; pass < 2; ++pass) {
            // BLACKNESS resets the inspected 32 by 32 area before each pass, which the merge pass
            // depends on.
            PatBlt(dc, 0, 0, 32, 32, BLACKNESS);
            HPEN pen = CreatePen(pc.style, pc.width, RGB(0xC0, 0x50, 0x0F));
            SelectObject(dc, pen);
            SelectObject(dc, brush);
            SetBkMode(dc, bk);
            SetBkColor(dc, RGB(0x0A, 0xB0, 0x70));
            // Text and background colours are the same for both passes, so any pixels they colour
            // match too.
            SetTextColor(dc, RGB(0x50, 0x20, 0xF0));
            SetROP2(dc, pass == 0 ? R2_COPYPEN : R2_MERGEPEN);
            f.draw(dc);
            SelectObject(dc, GetStockObject(BLACK_PEN));
            DeleteObject(pen);
            result[pass] = pixels();
          }
          ASSERT_EQ(result[0], result[1])
              << f.name << " pen " << pc.style << "/" << pc.width << " bk " << bk;
        }
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  for (HBRUSH b : brushes)
    DeleteObject(b);
  DeleteObject(patternBits);
}

// With XOR, a pen colour A and a brush colour B, a pixel touched once is bg^A or
// bg^B; touched twice it would be bg^A^B or bg again. So every changed pixel must be
// exactly one of the two, and the border must lie inside the box.
TEST_F(Raster, PenAndBrushPixelsNeverOverlapAndStayInTheBox) {
  // The colours share no bits: white ^ pen = 0xFBFDFE, white ^ brush = 0xBFDFEF, and a pixel hit
  // by both would be 0xBBDDEE, matching neither.
  const COLORREF penColor = RGB(0x01, 0x02, 0x04), brushColor = RGB(0x10, 0x20, 0x40);
  HPEN pen = CreatePen(PS_SOLID, 0, penColor);
  HBRUSH brush = CreateSolidBrush(brushColor);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SetROP2(dc, R2_XORPEN);
  const std::function<void()> boxed[] = {
      [&] { Rectangle(dc, 4, 5, 25, 20); },         [&] { Ellipse(dc, 4, 5, 25, 20); },
      [&] { RoundRect(dc, 4, 5, 25, 20, 9, 7); },   [&] { Chord(dc, 4, 5, 25, 20, 25, 20, 4, 5); },
      [&] { Pie(dc, 4, 5, 25, 20, 4, 20, 25, 5); },
  };
  for (size_t i = 0; i < std::size(boxed); ++i) {
    SetROP2(dc, R2_COPYPEN);
    PatBlt(dc, 0, 0, 32, 32, WHITENESS);
    SetROP2(dc, R2_XORPEN);
    boxed[i]();
    // The bounds start outside 0..31, so the first changed pixel sets them.
    int minX = 99, minY = 99, maxX = -1, maxY = -1, border = 0, fill = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const COLORREF c = at(x, y);
        if (c == kWhite)
          continue;
        ASSERT_TRUE(c == (kWhite ^ penColor) || c == (kWhite ^ brushColor))
            << "figure " << i << " pixel " << x << "," << y;
        (c == (kWhite ^ penColor) ? border : fill)++;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    EXPECT_GT(border, 0) << i;
    EXPECT_GT(fill, 0) << i;
    // The box's right and bottom, 25 and 20, are exclusive, so the last allowed column is 24 and
    // row 19.
    EXPECT_GE(minX, 4) << i;
    EXPECT_GE(minY, 5) << i;
    EXPECT_LE(maxX, 24) << i;
    EXPECT_LE(maxY, 19) << i;
  }
  // The full ellipse reaches all four sides of its box.
  SetROP2(dc, R2_COPYPEN);
  PatBlt(dc, 0, 0, 32, 32, WHITENESS);
  Ellipse(dc, 4, 5, 25, 20);
  // The midpoints of the four sides: x 14 on rows 5 and 19, y 12 on columns 4 and 24.
  EXPECT_EQ(at(14, 5), penColor);
  EXPECT_EQ(at(14, 19), penColor);
  EXPECT_EQ(at(4, 12), penColor);
  EXPECT_EQ(at(24, 12), penColor);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

// A wide pen is centred on the outline: it reaches half its width outside the box
// and no further, and the fill still shows inside.
TEST_F(Raster, WidePenOutlinesStayWithinHalfTheirWidthOfTheBox) {
  // A width of 5 reaches 5 / 2 = 2 pixels beyond the outline, so nothing may be painted outside x
  // 6..25, y 7..24.
  HPEN pen = CreatePen(PS_SOLID, 5, kBlue);
  HBRUSH brush = CreateSolidBrush(kRed);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  const std::function<void()> figures[] = {
      [&] { Rectangle(dc, 8, 9, 24, 23); },           [&] { Ellipse(dc, 8, 9, 24, 23); },
      [&] { RoundRect(dc, 8, 9, 24, 23, 8, 8); },     [&] { Pie(dc, 8, 9, 24, 23, 24, 9, 8, 9); },
      [&] { Chord(dc, 8, 9, 24, 23, 24, 23, 8, 9); },
  };
  for (size_t i = 0; i < std::size(figures); ++i) {
    PatBlt(dc, 0, 0, 32, 32, WHITENESS);
    figures[i]();
    int blue = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool near = x >= 8 - 2 && x <= 23 + 2 && y >= 9 - 2 && y <= 22 + 2;
        if (!near) {
          ASSERT_EQ(at(x, y), kWhite) << "figure " << i << " at " << x << "," << y;
        }
        blue += at(x, y) == kBlue;
      }
    // More than 30 blue pixels shows the border was drawn at all.
    EXPECT_GT(blue, 30) << i;
    // Only the rectangle, ellipse and round rect are checked for fill at the centre.
    if (i < 3) {
      EXPECT_EQ(at(16, 16), kRed) << i; // inside, away from the wide border
    }
  }
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

// The box is x 2..19 by y 2..13, right and bottom exclusive; corner ellipses of 8 by 6 cut its
// corners.
TEST_F(Raster, RoundRectCutsItsCorners) {
  RoundRect(dc, 2, 2, 20, 14, 8, 6);
  EXPECT_EQ(at(2, 2), kWhite);   // the corner is cut
  EXPECT_EQ(at(10, 2), kBlack);  // the top edge
  EXPECT_EQ(at(2, 8), kBlack);   // the left edge
  EXPECT_EQ(at(19, 13), kWhite); // the bottom right corner
  EXPECT_EQ(at(10, 13), kBlack); // the bottom edge, inside the box
  EXPECT_EQ(at(10, 14), kWhite);
}

// Alternate filling leaves the pentagon, which lies inside two of the star's crossings, empty.
TEST_F(Raster, PolygonFillsAlternateSoTheStarsCentreStaysEmpty) {
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Polygon(dc, kStar, 5);
  EXPECT_EQ(at(16, 16), kWhite); // the centre pentagon
  EXPECT_EQ(at(16, 6), kBlack);  // the top point
  EXPECT_EQ(at(6, 12), kBlack);  // the left point
}

// The classic dotted rubber band: a black dotted XOR pen on a white background colour
// leaves the dots alone and inverts the gaps; TRANSPARENT leaves the gaps alone.
TEST_F(Raster, DottedXorLineInvertsItsGapsOnlyWhenOpaque) {
  // Dots run 3 on, 3 off. Opaque, a black dot XORed onto white stays white while gaps XORed with
  // the white background turn black, giving x 3..5 and 9..11; the transparent line on row 3
  // changes nothing.
  HPEN dot = CreatePen(PS_DOT, 0, kBlack);
  SelectObject(dc, dot);
  SetROP2(dc, R2_XORPEN);
  MoveTo(dc, 0, 1);
  LineTo(dc, 13, 1);
  SetBkMode(dc, TRANSPARENT);
  MoveTo(dc, 0, 3);
  LineTo(dc, 13, 3);
  EXPECT_EQ(picture(kWhite, 14, 4), "..............\n"
                                    "...###...###..\n"
                                    "..............\n"
                                    "..............\n");
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(dot);
}

// The first segment paints x 0..1; the second carries on at x 2 with the third dot pixel, then the
// gap 3..5 and dots 6..7. A restarted phase would make x 2..4 a dot.
TEST_F(Raster, DashPhaseRunsOnAcrossLineToSegments) {
  HPEN dot = CreatePen(PS_DOT, 0, kBlack);
  SelectObject(dc, dot);
  SetBkMode(dc, TRANSPARENT);
  MoveTo(dc, 0, 0);
  LineTo(dc, 2, 0);
  LineTo(dc, 8, 0);
  EXPECT_EQ(picture(kWhite, 9, 1), "###...##.\n");
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(dot);
}

// A line to the point it starts from: nothing with a one-pixel pen, and the dash
// phase runs on as if it were not there; a wide pen leaves a dot.
TEST_F(Raster, LineToTheCurrentPositionPaintsOnlyAWidePensDot) {
  struct Row {
    int style, width;
    const char* picture;
  } rows[] = {
      {PS_DOT, 0, "###...##.\n.........\n.........\n.........\n.........\n.........\n.........\n"},
      {PS_SOLID, 0,
       "########.\n.........\n.........\n.........\n.........\n.........\n.........\n"},
      {PS_SOLID, 3,
       "#########\n#########\n.........\n.........\n...###...\n...###...\n...###...\n"},
  };
  for (const Row& r : rows) {
    PatBlt(dc, 0, 0, 32, 32, WHITENESS);
    HPEN pen = CreatePen(r.style, r.width, kBlack);
    SelectObject(dc, pen);
    SetBkMode(dc, TRANSPARENT);
    MoveTo(dc, 0, 0);
    LineTo(dc, 2, 0);
    // Repeats the current point: the one-pixel pens paint nothing here and the dot phase carries
    // on unchanged.
    LineTo(dc, 2, 0);
    LineTo(dc, 8, 0);
    MoveTo(dc, 4, 5);
    // Only the 3-pixel pen shows this, as a 3 by 3 square at x 3..5, y 4..6.
    LineTo(dc, 4, 5);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    EXPECT_EQ(picture(kWhite, 9, 7), r.picture) << r.style << "/" << r.width;
  }
}

// Scales both axes by viewportExt / windowExt.
void zoom(HDC dc, int windowExt, int viewportExt) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, windowExt, windowExt);
  SetViewportExt(dc, viewportExt, viewportExt);
}

// Each case is window extent, viewport extent, logical pen width and expected device rows at
// column 10: e.g. 1:4 with width 2 gives 8 rows and 4:1 with width 8 gives 2, while widths 0 and 1
// stay one row in every case here.
TEST_F(Raster, WidthZeroIsOnePixelAtEveryZoomAndWidePensScale) {
  struct Case {
    int windowExt, viewportExt, penWidth, rows;
  };
  const Case cases[] = {{1, 4, 0, 1}, {4, 1, 0, 1}, {1, 1, 0, 1}, {1, 4, 2, 8},
                        {1, 2, 3, 6}, {4, 1, 1, 1}, {4, 1, 8, 2}};
  for (const Case& c : cases) {
    PatBlt(dc, 0, 0, 32, 32, WHITENESS);
    // RestoreDC undoes the mapping and the pen selection, so the pen is no longer selected when
    // deleted.
    SaveDC(dc);
    zoom(dc, c.windowExt, c.viewportExt);
    HPEN pen = CreatePen(PS_SOLID, c.penWidth, kBlack);
    SelectObject(dc, pen);
    // Logical values chosen to reach device row 16 and column 24; e.g. 4:1 gives y = 64, and 1:4
    // gives 16 * 1 / 4 = 4.
    const int y = 16 * c.windowExt / c.viewportExt;
    MoveTo(dc, 0, y);
    LineTo(dc, 24 * c.windowExt / c.viewportExt, y);
    RestoreDC(dc, -1);
    DeleteObject(pen);
    int rows = 0;
    for (int yy = 0; yy < 32; ++yy)
      rows += at(10, yy) == kBlack;
    EXPECT_EQ(rows, c.rows) << c.windowExt << ":" << c.viewportExt << " width " << c.penWidth;
  }
}

// Width 2 on row 10 covers rows 9 and 10.
TEST_F(Raster, EvenWidePenPutsTheExtraPixelAboveAndLeft) {
  HPEN pen = CreatePen(PS_SOLID, 2, kBlack);
  SelectObject(dc, pen);
  MoveTo(dc, 4, 10);
  LineTo(dc, 20, 10);
  EXPECT_EQ(at(10, 9), kBlack);
  EXPECT_EQ(at(10, 10), kBlack);
  EXPECT_EQ(at(10, 11), kWhite);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST_F(Raster, ZoomedOutRectangleMapsByTruncation) {
  zoom(dc, 4, 1);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  // 23 / 4 = 5.75 and 19 / 4 = 4.75 truncate to 5 and 4; with right and bottom exclusive the fill
  // takes columns 0..4 and rows 1..3.
  Rectangle(dc, 0, 4, 23, 19); // device (0,1)-(5,4)
  EXPECT_EQ(picture(kWhite, 7, 6), ".......\n"
                                   "#####..\n"
                                   "#####..\n"
                                   "#####..\n"
                                   ".......\n"
                                   ".......\n");
}

} // namespace
