// Feedback figures on small raster surfaces: each is an inversion, so drawing it
// twice gives back the surface bit for bit, and the mark rules.
#include "render/feedback.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/object_fixtures.h"
#include "platform/gdi.h"
#include "raster_surface.h"
#include "render/view_mapping.h"

namespace {

using Figure = std::function<void(HDC)>;

// The view the figures are drawn in; the tests set its zoom.
ViewState view;
// A single selected object's marks with vertex and arc-end editing on.
constexpr MarkStyle SINGLE{.vertices = true, .arcEnds = true};

// A surface of 120 x 120 drawing units with coloured stripes under the
// feedback, in the view mapping, so that an inversion that does not cancel shows.
class Canvas : public RasterSurface {
public:
  // The default side is 120 units at the current zoom: zoom 4 gives 120 pixels and zoom 16 gives
  // 480. View must be set before construction.
  Canvas() : Canvas(120 * view.zoomFactor / 4) {}
  // The stripes are 12 pixels wide every 20 pixels, cycling through three colours; a side of 120
  // gives six. They are drawn before setViewMapping, so their positions are in pixels. Only
  // afterwards does the surface take the view's mapping for the figures.
  explicit Canvas(int side) : RasterSurface(side, side) {
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 128, 255), RGB(40, 200, 90)};
    for (int i = 0; i < side / 20; ++i) {
      HBRUSH b = CreateSolidBrush(colours[i % 3]);
      HGDIOBJ old = SelectObject(dc(), b);
      Rectangle(dc(), i * 20, 0, i * 20 + 12, side);
      SelectObject(dc(), old);
      DeleteObject(b);
    }
    setViewMapping(dc(), view);
  }
};

class Feedback : public ::testing::Test {
protected:
  // View is reset for every test because it is a global that Canvas reads and tests change. The
  // pens have width 0. The stock null brush is not deleted in TearDown.
  void SetUp() override {
    view = ViewState{};
    dotPen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    dashDotPen = CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0));
    nullBrush = HBRUSH(GetStockObject(NULL_BRUSH));
  }
  void TearDown() override {
    // Frees every object registered through keep, so a test can build objects freely and return
    // early on a failed assertion.
    for (DrawObject* o : objects)
      freeObject(o);
    DeleteObject(dotPen);
    DeleteObject(dashDotPen);
  }
  // Keeps `obj` until the test ends.
  DrawObject* keep(DrawObject* obj) {
    objects.push_back(obj);
    return obj;
  }
  // Pixels that one drawing of `figure` changes on a fresh canvas.
  static int changedBy(const Figure& figure) {
    Canvas c;
    std::vector<COLORREF> before = c.pixels();
    figure(c.dc());
    return differingPixels(before, c.pixels());
  }

  HPEN dotPen = nullptr, dashDotPen = nullptr;
  HBRUSH nullBrush = nullptr;
  std::vector<DrawObject*> objects;
};

// Each figure must change some pixels when drawn once and restore every pixel when drawn a second
// time. The check runs at zoom 4 and zoom 16.
TEST_F(Feedback, EveryFigureDrawnTwiceLeavesTheSurfaceUnchanged) {
  DrawObject* poly = keep(makePoly(POLY, {{10, 10}, {60, 20}, {30, 70}, {10, 10}}));
  DrawObject* arc = keep(makeArc(PIE, {10, 10, 90, 70}, {90, 40}, {50, 10}));
  DrawObject* line = keep(makeLine(15, 80, 95, 30));
  DrawObject* text = keep(makeText("ab"));
  text->bounds = {30, 30, 70, 50};
  DrawObject* crv = keep(makeBox(5, 5, 60, 40, 0, CRVBOX));
  // A move outline of three objects: they form their own selection chain.
  DrawObject* group = keep(makeGroup({makeBox(40, 40, 80, 90), makeLine(0, 0, 30, 30)}));
  DrawObject* a = keep(makeBox(20, 20, 50, 50, 0, ELLIPSE));
  DrawObject* b = keep(makeArc(CURVE, {0, 0, 60, 60}, {60, 30}, {30, 0}));
  DrawObject* c = keep(makeBox(70, 70, 75, 110));
  struct Row {
    std::string name;
    Figure figure;
  } rows[] = {
      {"vertex marks",
       [&](HDC dc) { drawMarks(dc, poly, MarkScope::ONE_OBJECT, SINGLE, view.zoomFactor); }},
      {"arc end marks",
       [&](HDC dc) { drawMarks(dc, arc, MarkScope::ONE_OBJECT, SINGLE, view.zoomFactor); }},
      {"line marks",
       [&](HDC dc) { drawMarks(dc, line, MarkScope::ONE_OBJECT, SINGLE, view.zoomFactor); }},
      {"corner marks",
       [&](HDC dc) { drawMarks(dc, text, MarkScope::ONE_OBJECT, SINGLE, view.zoomFactor); }},
      {"group marks",
       [&](HDC dc) { drawMarks(dc, group, MarkScope::ONE_OBJECT, SINGLE, view.zoomFactor); }},
      {"line band", [&](HDC dc) { drawBand(dc, LINE, 3, 100, 97, 7, dotPen, nullBrush, 7); }},
      {"box band", [&](HDC dc) { drawBand(dc, BOX, 90, 90, 10, 12, dashDotPen, nullBrush, 7); }},
      {"rounded band", [&](HDC dc) { drawBand(dc, CRVBOX, 5, 5, 95, 60, dotPen, nullBrush, 7); }},
      {"ellipse band", [&](HDC dc) { drawBand(dc, ELLIPSE, 5, 5, 95, 60, dotPen, nullBrush, 7); }},
      {"arc band", [&](HDC dc) { drawBand(dc, CURVE, 10, 10, 50, 30, dotPen, nullBrush, 7); }},
      {"chord band", [&](HDC dc) { drawBand(dc, SLICE, 90, 90, 20, 40, dotPen, nullBrush, 7); }},
      {"pie band", [&](HDC dc) { drawBand(dc, PIE, 20, 90, 90, 20, dotPen, nullBrush, 7); }},
      {"pie end band",
       [&](HDC dc) {
         drawArcBand(dc, PIE, {10, 10, 90, 90}, {90, 50}, {10, 50}, dotPen, nullBrush, 7);
       }},
      {"move outline",
       [&](HDC dc) {
         // Links the three boxes through selNext just before drawing, because drawMoveOutline
         // follows that chain starting from a.
         a->selNext = b, b->selNext = c, c->selNext = nullptr;
         drawMoveOutline(dc, a, 33, 27, dotPen, nullBrush, 7);
       }},
      {"stretch outline",
       [&](HDC dc) {
         drawStretchOutline(dc, crv, {5, 5}, {100, 70}, dotPen, nullBrush, 7);
       }},
  };
  // Each row gets a fresh canvas at each zoom, so a figure that does not cancel cannot affect the
  // next row.
  for (int zoom : {4, 16}) {
    view.zoomFactor = int16_t(zoom);
    for (const Row& r : rows) {
      Canvas canvas;
      std::vector<COLORREF> before = canvas.pixels();
      r.figure(canvas.dc());
      EXPECT_GT(differingPixels(before, canvas.pixels()), 0) << r.name << " draws nothing";
      r.figure(canvas.dc());
      EXPECT_EQ(differingPixels(before, canvas.pixels()), 0) << r.name << " at zoom " << zoom;
    }
  }
}

TEST_F(Feedback, MarkHalfSizeIsEightScreenPixelsWorthAndAtLeastOne) {
  // Pairs of zoom and the expected half size: 8 divided by the zoom, but never below 1. At zoom 16
  // the half size is 1 and the mark is 3 units across. That is (2 × 1 + 1) × 16 / 4 = 12 pixels,
  // so 144 pixels change.
  const int want[][2] = {{1, 8}, {2, 4}, {4, 2}, {8, 1}, {16, 1}};
  for (auto [zoom, h] : want) {
    view.zoomFactor = int16_t(zoom);
    EXPECT_EQ(markHalfSize(zoom), h) << "zoom " << zoom;
    // One mark inverts a (2h + 1)-unit square: at 400 % 3 units of 4 pixels.
    DrawObject* pt = keep(makeBox(50, 50, 50, 50));
    int side = (2 * h + 1) * zoom / 4;
    EXPECT_EQ(changedBy([&](HDC dc) { drawMarks(dc, pt, MarkScope::ONE_OBJECT, {}, zoom); }),
              side * side)
        << "zoom " << zoom;
  }
}

TEST_F(Feedback, MarksBySelectionStyle) {
  // At zoom 4 the half size is 2, so one mark is 2 × 2 + 1 = 5 pixels square.
  const int mark = 5 * 5; // one mark at 100 %
  DrawObject* closed = keep(makePoly(POLY, {{10, 10}, {60, 20}, {30, 70}, {10, 10}}));
  DrawObject* arc = keep(makeArc(CURVE, {0, 0, 60, 60}, {60, 30}, {60, 30}));
  DrawObject* flat = keep(makeBox(20, 10, 20, 80));
  DrawObject* wide = keep(makeBox(20, 10, 90, 10));
  DrawObject* line = keep(makeLine(30, 30, 30, 30));
  struct Row {
    const char* name;
    const DrawObject* obj;
    MarkStyle style;
    int marks;
  } rows[] = {
      {"closed polygon: the coincident ends cancel", closed, SINGLE, 2},
      {"polygon among many: corners", closed, {}, 4},
      {"polygon without vertex editing: corners", closed, {.arcEnds = true}, 4},
      {"arc with its end on its start: one mark", arc, SINGLE, 1},
      {"zero-width box: top-left and bottom-left", flat, {}, 2},
      {"zero-height box: top-left and top-right", wide, {}, 2},
      {"line of one point", line, SINGLE, 1},
  };
  // Each row expects its number of marks times 25 pixels. For the closed polygon, the first and
  // last vertex coincide, so their two inversions cancel and 2 of 4 marks remain. A box of zero
  // width or height shows only two distinct corners.
  for (const Row& r : rows) {
    EXPECT_EQ(changedBy([&](HDC dc) {
                return drawMarks(dc, r.obj, MarkScope::ONE_OBJECT, r.style, view.zoomFactor);
              }),
              r.marks * mark)
        << r.name;
  }
}

// Marks touching the area are drawn whole, the others not at all: inside the
// area the picture is the one of all the marks.
TEST_F(Feedback, MarksOutsideTheGivenAreaAreSkipped) {
  // At zoom 4 pixels match drawing units and the half size is 2. The box across the middle has
  // corners at x 50, inside, and x 100, outside. The polygon's vertex at x 61 lies just past the
  // area's right edge, but its mark reaches back into it.
  DrawObject* left = keep(makeBox(10, 10, 40, 40));
  DrawObject* across = keep(makeBox(50, 50, 100, 100)); // two corners touch x <= 60
  DrawObject* right = keep(makeLine(90, 10, 110, 30));
  DrawObject* points = keep(makePoly(UNPOLY, {{20, 100}, {61, 110}, {100, 110}}));
  DrawObject* first = chain({left, across, right, points});
  const RECT area = {0, 0, 60, 119};
  for (MarkStyle style : {MarkStyle{}, SINGLE}) {
    Canvas all, culled, fresh;
    drawMarks(all.dc(), first, MarkScope::WHOLE_CHAIN, style, view.zoomFactor);
    drawMarks(culled.dc(), first, MarkScope::WHOLE_CHAIN, style, view.zoomFactor, &area);
    const int h = markHalfSize(view.zoomFactor);
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) {
        // Columns up to 60 + 2 = 62 must equal the full drawing. Columns past 61 + 2 = 63 must
        // equal an untouched canvas. Column 63 falls in neither branch and is not checked.
        if (x <= area.right + h) {
          ASSERT_EQ(culled.at(x, y), all.at(x, y)) << "inside, at " << x << ", " << y;
        } else if (x > 61 + h) { // past the vertex at 61, whose mark touches the area
          ASSERT_EQ(culled.at(x, y), fresh.at(x, y)) << "outside, at " << x << ", " << y;
        }
      }
  }
}

// For every kind, including a polygon, a band from a point to the same point must leave the
// surface unchanged.
TEST_F(Feedback, BandWithEqualPointsDrawsNothing) {
  for (int kind : {LINE, BOX, CRVBOX, ELLIPSE, CURVE, SLICE, PIE, POLY})
    EXPECT_EQ(changedBy([&](HDC dc) { drawBand(dc, kind, 40, 40, 40, 40, dotPen, nullBrush, 7); }),
              0)
        << "kind " << kind;
}

// The calls a band makes, as a metafile records them.
std::vector<std::string> bandCalls(const Figure& figure) {
  HDC dc = CreateMetaFile(nullptr);
  figure(dc);
  HMETAFILE mf = CloseMetaFile(dc);
  std::vector<std::string> calls;
  for (const std::string& c : listMetaFile(mf))
    if (c.rfind("Select", 0) != 0 && c.rfind("SetROP2", 0) != 0)
      calls.push_back(c);
  DeleteMetaFile(mf);
  return calls;
}

// Rectangles come out ordered, with right and bottom one past the larger coordinate: a drag from
// 50, 30 to 10, 10 becomes 10 10 51 31. The rounded box's corner is a quarter of the longer side:
// 40 / 4 = 10. For the arcs, a drag of 40 by 20 gives a box 83 by 43, that is 2 × 41 + 1 by 2 × 21
// + 1. The box sits on the corner the row names, and the drag's two end points are passed as the
// arc's ends.
TEST_F(Feedback, BandCallsByKindAndQuarter) {
  struct Row {
    const char* name;
    int kind, x1, y1, x2, y2;
    const char* call;
  } rows[] = {
      {"box from the bottom-right", BOX, 50, 30, 10, 10, "Rectangle 10 10 51 31"},
      {"rounded box: a quarter of the longer side", CRVBOX, 10, 10, 50, 30,
       "RoundRect 10 10 51 31 10 10"},
      {"ellipse", ELLIPSE, 10, 10, 50, 30, "Ellipse 10 10 51 31"},
      {"arc from top-left: centre top-right", CURVE, 10, 10, 50, 30,
       "Arc 10 -11 93 32 10 10 50 30"},
      {"chord from bottom-left: centre top-left", SLICE, 10, 30, 50, 10,
       "Chord -31 -11 52 32 10 30 50 10"},
      {"pie from top-right: centre bottom-right", PIE, 50, 10, 10, 30,
       "Pie 10 10 93 53 50 10 10 30"},
      {"pie from bottom-right: centre bottom-left", PIE, 50, 30, 10, 10,
       "Pie -31 10 52 53 50 30 10 10"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(bandCalls([&](HDC dc) {
                drawBand(dc, r.kind, r.x1, r.y1, r.x2, r.y2, dotPen, nullBrush, 7);
              }),
              std::vector<std::string>{r.call})
        << r.name;
  // A SPLINE band is recorded as two drawing calls, the second a LineTo the end point.
  std::vector<std::string> line =
      bandCalls([&](HDC dc) { drawBand(dc, SPLINE, 1, 2, 30, 40, dotPen, nullBrush, R2_XORPEN); });
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[1], "LineTo 30 40");
}

// The first object, a box at 10, 20, drawn at 15, 25 gives a shift of 5, 5 for the whole chain.
// The line from 0, 0 to 15, 5 becomes 5, 5 to 20, 10. The box and chord get the same one-past
// right and bottom: 30 + 5 + 1 = 36 and 60 + 5 + 1 = 66.
TEST_F(Feedback, MoveOutlineDisplacesTheWholeChainByTheFirstObject) {
  DrawObject* a = keep(makeBox(10, 20, 30, 40));
  DrawObject* l = keep(makeLine(0, 0, 15, 5));
  DrawObject* c = keep(makeArc(SLICE, {0, 0, 60, 60}, {60, 30}, {0, 30}));
  a->selNext = l, l->selNext = c, c->selNext = nullptr;
  std::vector<std::string> calls =
      bandCalls([&](HDC dc) { drawMoveOutline(dc, a, 15, 25, dotPen, nullBrush, 7); });
  std::vector<std::string> want = {"Rectangle 15 25 36 46", "MoveTo 5 5", "LineTo 20 10",
                                   "Chord 5 5 66 66 65 35 5 35"};
  EXPECT_EQ(calls, want);
}

// A large selection draws only the marks that can show; a mark beside the
// visible area, whose rectangle may still reach into it, is drawn.
TEST_F(Feedback, MarksClearlyOutsideTheVisibleAreaAreLeftOut) {
  // Each box's four corner marks are drawn with and without the visible area. The box from x 56,
  // whose marks at half size 2 cover x 54 to 58, still draws all four even though the area ends at
  // 50. Only the boxes at 80 and below are left out.
  const RECT visible = {0, 0, 50, 50};
  struct Case {
    const char* name;
    Bounds16 box;
    int marks; // of its four corners
  } cases[] = {
      {"inside", {10, 10, 30, 30}, 4},
      {"across the edge: the corner inside", {40, 40, 70, 70}, 1},
      {"just beyond the edge", {56, 10, 58, 30}, 4},
      {"far beyond the edge", {80, 10, 100, 30}, 0},
      {"far below", {10, 80, 30, 100}, 0},
  };
  for (const Case& c : cases) {
    DrawObject* box = keep(makeBox(c.box.left, c.box.top, c.box.right, c.box.bottom));
    int changed = changedBy(
        [&](HDC dc) { drawMarks(dc, box, MarkScope::ONE_OBJECT, {}, view.zoomFactor, &visible); });
    int unculled =
        changedBy([&](HDC dc) { drawMarks(dc, box, MarkScope::ONE_OBJECT, {}, view.zoomFactor); });
    // Without culling the pixel count is four marks, so a quarter of it is one mark, multiplied by
    // the expected count.
    EXPECT_EQ(changed, unculled / 4 * c.marks) << c.name;
  }
}

} // namespace
