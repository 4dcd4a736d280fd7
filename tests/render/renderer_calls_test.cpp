// The renderer's GDI calls, as a metafile records them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/object_fixtures.h"
#include "platform/gdi.h"
#include "render/object_renderer.h"
#include "resources/pattern_bitmaps.h"

namespace {

using Calls = std::vector<std::string>;

// What drawing `first` (and its chain through next) records; frees the objects.
Calls recorded(DrawObject* first) {
  // A memory metafile (no file name) records each GDI call instead of drawing it; it must be
  // closed before its records can be listed, and the objects are freed only after drawObjects has
  // finished reading them.
  HDC dc = CreateMetaFile(nullptr);
  drawObjects(dc, first, Links::NEXT);
  HMETAFILE mf = CloseMetaFile(dc);
  Calls calls = listMetaFile(mf);
  DeleteMetaFile(mf);
  freeObjects(first, Links::NEXT);
  return calls;
}

// Counts the records that start with `prefix`: rfind from position 0 can only match at the start,
// so "Poly" counts Polygon and Polyline records alike.
int countOf(const Calls& calls, const std::string& prefix) {
  return int(std::count_if(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// Unlike countOf, this needs the whole record to match exactly.
bool has(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The renderer's last two calls put back the stock black pen and white brush; colours print as
// COLORREF hex, so black reads 000000 and white ffffff.
const std::string STOCK_PEN = "SelectPen style=0 width=0 color=000000";
const std::string STOCK_BRUSH = "SelectBrush style=0 color=ffffff hatch=0";

class RendererCalls : public ::testing::Test {
protected:
  // Pattern brushes are built from the loaded pattern bitmaps, so each test loads them first and
  // deletes them afterwards.
  void SetUp() override { ASSERT_TRUE(loadPatternBitmaps()); }
  void TearDown() override { deletePatternBitmaps(); }
};

TEST_F(RendererCalls, BoxSelectsItsToolsDrawsToRightPlusOneAndPutsStockBack) {
  DrawObject* box = makeBox(10, 20, 30, 40);
  // COLORREF hex reverses RGB: RGB(255, 0, 0) is 0x0000ff, hence the pen record "color=0000ff" and
  // the blue brush "ff0000". The Rectangle record ends at 31 41 because GDI leaves out the right
  // and bottom edge, so one is added to cover the stored edges 30 and 40.
  box->penColor = RGB(255, 0, 0), box->brushColor = RGB(0, 0, 255), box->bkMode = OPAQUE;
  EXPECT_EQ(recorded(box), (Calls{"SelectPen style=0 width=0 color=0000ff",
                                  "SelectBrush style=0 color=ff0000 hatch=0", "SetBkMode 2",
                                  "Rectangle 10 20 31 41", STOCK_PEN, STOCK_BRUSH}));
}

TEST_F(RendererCalls, ShapeCallsByKind) {
  struct Row {
    const char* name;
    DrawObject* obj;
    std::string call;
  } rows[] = {
      {"wide rounded box", makeBox(0, 0, 100, 40, 0, CRVBOX), "RoundRect 0 0 101 41 25 25"},
      {"tall rounded box", makeBox(0, 0, 20, 100, 0, CRVBOX), "RoundRect 0 0 21 101 25 25"},
      {"ellipse", makeBox(5, 6, 50, 40, 0, ELLIPSE), "Ellipse 5 6 51 41"},
      {"arc", makeArc(CURVE, {0, 0, 60, 60}, {60, 30}, {30, 0}), "Arc 0 0 61 61 60 30 30 0"},
      {"chord", makeArc(SLICE, {0, 0, 60, 60}, {60, 30}, {0, 30}), "Chord 0 0 61 61 60 30 0 30"},
      {"pie", makeArc(PIE, {0, 0, 60, 60}, {30, 60}, {60, 30}), "Pie 0 0 61 61 30 60 60 30"},
      {"polygon", makePoly(POLY, {{5, 5}, {60, 10}, {30, 60}}), "Polygon 3: (5,5) (60,10) (30,60)"},
      {"polyline", makePoly(UNPOLY, {{5, 5}, {60, 10}}), "Polyline 2: (5,5) (60,10)"},
  };
  // A row only needs its call somewhere in the recording; the wide and the tall rounded box get
  // the same 25 25 corner, so the corner does not follow the box's proportions.
  for (const Row& r : rows)
    EXPECT_TRUE(has(recorded(r.obj), r.call)) << r.name;
}

TEST_F(RendererCalls, BackgroundModeIsLeftAloneByLinesAndArcs) {
  struct Row {
    DrawObject* obj;
    bool setsMode;
  } rows[] = {
      {makeLine(0, 0, 10, 10), false},
      {makeArc(CURVE, {0, 0, 60, 60}, {60, 30}, {30, 0}), false},
      {makeArc(SLICE, {0, 0, 60, 60}, {60, 30}, {30, 0}), true},
      {makePoly(UNPOLY, {{5, 5}, {60, 10}}), true},
  };
  for (const Row& r : rows) {
    r.obj->bkMode = TRANSPARENT;
    // Read before recorded() because that frees the object. Lines and CURVE arcs must leave the
    // background mode alone, while SLICE arcs and polylines set it.
    int kind = r.obj->kind;
    EXPECT_EQ(has(recorded(r.obj), "SetBkMode 1"), r.setsMode) << "kind " << kind;
  }
}

TEST_F(RendererCalls, StyledLineIsOnePixelWithSolidArrowheadsOfItsWidth) {
  DrawObject* line = makeLine(10, 30, 100, 40, 5);
  line->penStyle = PS_DASH, line->penColor = RGB(0, 0, 255);
  line->arrowFlags = ARROW_RIGHT | ARROW_LEFT, line->arrowStyle = 2;
  // The dash style goes only to the one-pixel line (style=1 width=0); both arrowheads use a solid
  // pen of the line's width 5 and a solid brush in the line colour, and with arrow style 2 each is
  // a four-point polygon, the right end first.
  EXPECT_EQ(
      recorded(line),
      (Calls{"SelectPen style=1 width=0 color=ff0000", "MoveTo 10 30", "LineTo 100 40",
             "SelectPen style=0 width=5 color=ff0000", "SelectBrush style=0 color=ff0000 hatch=0",
             "Polygon 4: (89,44) (100,40) (90,33) (92,39)",
             "Polygon 4: (21,26) (10,30) (20,37) (18,31)", STOCK_PEN, STOCK_BRUSH}));
}

TEST_F(RendererCalls, ArrowheadEndsFollowTheLargerX) {
  struct Row {
    const char* name;
    POINT p1, p2;
    int flags, style;
    std::string arrow;
  } rows[] = {
      {"open V at the right end",
       {0, 0},
       {100, 0},
       ARROW_RIGHT,
       0,
       "Polyline 3: (89,5) (100,0) (89,-5)"},
      {"right end when drawn leftward",
       {100, 0},
       {0, 0},
       ARROW_RIGHT,
       3,
       "Polyline 3: (79,11) (100,0) (79,-11)"},
      {"left end when drawn leftward",
       {100, 0},
       {0, 0},
       ARROW_LEFT,
       1,
       "Polygon 3: (11,-5) (0,0) (11,5)"},
      {"vertical: right is the second point",
       {0, 0},
       {0, 100},
       ARROW_RIGHT,
       1,
       "Polygon 3: (-5,89) (0,100) (5,89)"},
  };
  // ARROW_RIGHT marks the end with the larger x, whichever point it is, and for a vertical line
  // the second point. Style 0 is an open V, style 3 a longer open V reaching 21 back and 11 out,
  // style 1 a closed triangle.
  for (const Row& r : rows) {
    DrawObject* line = makeLine(r.p1.x, r.p1.y, r.p2.x, r.p2.y);
    line->arrowFlags = int16_t(r.flags), line->arrowStyle = int16_t(r.style);
    Calls calls = recorded(line);
    EXPECT_TRUE(has(calls, r.arrow)) << r.name;
    // The line itself goes through MoveTo and LineTo, so exactly one Poly record means only the
    // one requested arrowhead was drawn.
    EXPECT_EQ(countOf(calls, "Poly"), 1) << r.name;
  }
}

TEST_F(RendererCalls, SplineDrawsTenSegmentsPerPoint) {
  for (int n : {2, 3, 5}) {
    DrawObject* spline = newObject(SPLINE, n);
    // A zigzag: x steps by 20 while y alternates 0, 40, 0, so the curve cannot collapse to a
    // straight run.
    for (int i = 0; i < n; ++i)
      spline->points()[i] = {int16_t(20 * i), int16_t(i % 2 ? 40 : 0)};
    updatePointBounds(spline);
    Calls calls = recorded(spline);
    EXPECT_EQ(countOf(calls, "MoveTo"), 1) << n;
    // One MoveTo to the first point, then ten LineTo per control point, matching the 1 + 10n
    // vertices that splineVertices returns.
    EXPECT_EQ(countOf(calls, "LineTo"), 10 * n) << n;
    EXPECT_TRUE(has(calls, "MoveTo 0 0")) << n;
  }
}

TEST_F(RendererCalls, PatternFillTakesFillColourAsTextColourFirst) {
  DrawObject* box = makeBox(0, 0, 16, 16);
  box->brushStyle = BS_PATTERN, box->brushHatch = 9, box->brushColor = RGB(0, 0, 255);
  Calls calls = recorded(box);
  // The fill colour must be set as text colour before the brush is selected, since the first
  // record is checked; blue RGB(0, 0, 255) prints as ff0000, and style=3 is the pattern brush.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "SetTextColor color=ff0000");
  EXPECT_EQ(calls[2].rfind("SelectBrush style=3 ", 0), 0u) << calls[2];
  EXPECT_NE(calls[2].find("bits=f9f9f9f9f90101ff"), std::string::npos) << "FILL10";
}

TEST_F(RendererCalls, DamagedPatternIndexFillsNothing) {
  DrawObject* box = makeBox(0, 0, 16, 16);
  // Index 10 is treated as damaged: no pattern brush is made and the renderer falls back to a
  // hollow brush (style=1) in makeBox's zero colour.
  box->brushStyle = BS_PATTERN, box->brushHatch = 10;
  Calls calls = recorded(box);
  EXPECT_EQ(countOf(calls, "SelectBrush style=3"), 0);
  EXPECT_TRUE(has(calls, "SelectBrush style=1 color=000000 hatch=0"));
}

TEST_F(RendererCalls, TextLinesByEscapement) {
  struct Row {
    int escapement;
    Calls lines;
  } rows[] = {
      {0, {"TextOut 10 10 \"ab\"", "TextOut 10 25 \"cd\"", "TextOut 10 40 \"ef\""}},
      {1800, {"TextOut 90 55 \"ab\"", "TextOut 90 40 \"cd\"", "TextOut 90 25 \"ef\""}},
      {900, {"TextOut 10 55 \"ab\"", "TextOut 36 55 \"cd\"", "TextOut 62 55 \"ef\""}},
      {2700, {"TextOut 90 10 \"ab\"", "TextOut 64 10 \"cd\"", "TextOut 38 10 \"ef\""}},
  };
  for (const Row& r : rows) {
    DrawObject* text = makeText("ab\r\ncd\r\nef", 3);
    // Three lines in the box 10,10 to 90,55. At escapement 0 they step down by 15 from the top
    // left; at 1800 up by 15 from the bottom right; at 900 along the bottom, stepping right by 26;
    // at 2700 along the top from the right, stepping left by 26.
    text->bounds = {10, 10, 90, 55};
    text->escapement = int16_t(r.escapement), text->textStyle = STYLE_ITALIC;
    text->penColor = RGB(0, 128, 0), text->bkMode = TRANSPARENT;
    Calls calls = recorded(text);
    // The font record comes first, then the background mode and the text colour (RGB(0, 128, 0)
    // prints as 008000), then one TextOut per line.
    Calls want{"SelectFont height=13 escapement=" + std::to_string(r.escapement) +
                   " weight=400 italic=1 underline=0 charset=0 face=Arial",
               "SetBkMode 1", "SetTextColor color=008000"};
    want.insert(want.end(), r.lines.begin(), r.lines.end());
    calls.pop_back(); // the stock font put back
    EXPECT_EQ(calls, want) << "escapement " << r.escapement;
  }
}

} // namespace
