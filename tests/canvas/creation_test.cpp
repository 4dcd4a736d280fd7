// New objects from the drawing tools: the constraint, the geometry and style of
// each kind, empty input, memory running out, drawing at once and the one-shot
// tool's selection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "canvas/canvas_window_fixture.h"
#include "canvas/object_creation.h"
#include "canvas/text_placement.h"
#include "model/object_heap.h"
#include "platform/gdi_raii.h"
#include "platform_printers.h"
#include "render/text_font.h"

namespace {

struct ConstrainCase {
  const char* name;
  int kind;
  Point16 anchor, pointer, expected;
};

class ConstrainTest : public ::testing::TestWithParam<ConstrainCase> {};

// Each case is one constrainPoint call: constrainPoint changes the pointer in place through x and
// y, so the pointer is copied into locals first and the pair is compared after the call.
TEST_P(ConstrainTest, MovesThePointerToAnAllowedDirection) {
  const ConstrainCase& c = GetParam();
  int16_t x = c.pointer.x, y = c.pointer.y;
  constrainPoint(c.anchor.x, c.anchor.y, x, y, c.kind);
  EXPECT_EQ((Point16{x, y}), c.expected);
}

// Worked numbers from the cases: a line from (0,0) to (10,4) has dy/dx 0.4 and drops to y = 0,
// while (10,5) at 0.5 goes to the diagonal of the longer side, 10. In these box, ellipse and arc
// cases the pointer becomes a square of the longer side with its signs kept, so (45,20) from
// (50,50) has sides -5 and -30 and becomes (20,20).
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConstrainTest,
    ::testing::Values(
        ConstrainCase{"LineMostlyAcrossGoesHorizontal", LINE, {0, 0}, {10, 4}, {10, 0}},
        ConstrainCase{"LineBetweenGoesDiagonal", LINE, {0, 0}, {10, 5}, {10, 10}},
        ConstrainCase{"LineMostlyDownGoesVertical", LINE, {0, 0}, {4, 10}, {0, 10}},
        ConstrainCase{"LineUpAndLeftGoesDiagonal", LINE, {50, 50}, {42, 45}, {42, 42}},
        ConstrainCase{"PolygonEdgeLikeALine", POLY, {20, 20}, {21, 60}, {20, 60}},
        ConstrainCase{"BoxBecomesASquareOfTheLongerSide", BOX, {10, 10}, {50, 30}, {50, 50}},
        ConstrainCase{"BoxNeverGoesHorizontal", BOX, {10, 10}, {50, 11}, {50, 50}},
        ConstrainCase{"EllipseUpAndLeft", ELLIPSE, {50, 50}, {45, 20}, {20, 20}},
        ConstrainCase{"ArcTallerThanWide", CURVE, {0, 0}, {3, -9}, {9, -9}}),
    [](const auto& info) { return info.param.name; });

// One createObject case: the drag from `from` to `to`, the bounds the new object must get and, for
// arc kinds only, the ellipse the arc must lie on.
struct ShapeCase {
  const char* name;
  int kind;
  Point16 from, to;
  Bounds16 bounds;
  Bounds16 ellipse; // arcs only
};

class NewShapeTest : public CanvasWindowTest, public ::testing::WithParamInterface<ShapeCase> {};

// The fixture's drawing starts with its tail equal to its head, so the one new object becomes the
// tail and its prev is the head.
TEST_P(NewShapeTest, TakesItsGeometryFromTheGesture) {
  const ShapeCase& c = GetParam();
  editorState.currentTool = int16_t(c.kind);
  // No points and no text are passed, so the object is built from the two drag points alone.
  createObject(canvas, c.from.x, c.from.y, c.to.x, c.to.y, 0, nullptr, 0, nullptr);
  const DrawObject* obj = editorState.document.drawingTail;
  ASSERT_EQ(obj->kind, c.kind);
  EXPECT_EQ(obj->prev, editorState.document.drawingHead);
  // A line keeps a margin of 12 around its end points: (100,50) to (40,80) gives x from 40 - 12 =
  // 28 to 100 + 12 = 112 and y from 50 - 12 = 38 to 80 + 12 = 92.
  EXPECT_EQ(obj->bounds, c.bounds);
  if (c.kind == LINE) {
    EXPECT_EQ((Point16{obj->x1, obj->y1}), c.from);
    EXPECT_EQ((Point16{obj->x2, obj->y2}), c.to);
  }
  // Arcs keep the drag points as their start and end and carry the ellipse as a separate
  // rectangle.
  if (isArcKind(c.kind)) {
    EXPECT_EQ((Point16{obj->startX, obj->startY}), c.from);
    EXPECT_EQ((Point16{obj->endX, obj->endY}), c.to);
    // For (10,10) to (50,30) the ellipse is centred at (50,10) with radii 40 and 20, which gives
    // {10, -10, 90, 30}.
    EXPECT_EQ(obj->ellipse, c.ellipse);
  }
  // A successful creation ends the gesture, so the mouse state is back at IDLE.
  EXPECT_EQ(editorState.mouseState, IDLE);
}

// Arcs: the drag rectangle is the quarter of the ellipse that runs
// counter-clockwise from the first point to the last.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NewShapeTest,
    ::testing::Values(
        ShapeCase{"LineKeepsItsMargin", LINE, {100, 50}, {40, 80}, {28, 38, 112, 92}, {}},
        ShapeCase{"BoxNormalised", BOX, {50, 30}, {10, 10}, {10, 10, 50, 30}, {}},
        ShapeCase{"RoundedBox", CRVBOX, {10, 30}, {50, 10}, {10, 10, 50, 30}, {}},
        ShapeCase{"Ellipse", ELLIPSE, {10, 10}, {50, 30}, {10, 10, 50, 30}, {}},
        ShapeCase{"ArcTopLeftToBottomRightLowerLeftQuarter",
                  CURVE,
                  {10, 10},
                  {50, 30},
                  {10, 10, 50, 30},
                  {10, -10, 90, 30}},
        ShapeCase{"ArcBottomLeftToTopRightLowerRightQuarter",
                  CURVE,
                  {10, 30},
                  {50, 10},
                  {10, 10, 50, 30},
                  {-30, -10, 50, 30}},
        ShapeCase{"ArcTopRightToBottomLeftUpperLeftQuarter",
                  CURVE,
                  {50, 10},
                  {10, 30},
                  {10, 10, 50, 30},
                  {10, 10, 90, 50}},
        ShapeCase{"ArcBottomRightToTopLeftUpperRightQuarter",
                  CURVE,
                  {50, 30},
                  {10, 10},
                  {10, 10, 50, 30},
                  {-30, 10, 50, 50}},
        ShapeCase{"ChordStraightDownUsesTheFirstRow",
                  SLICE,
                  {20, 10},
                  {20, 40},
                  {20, 10, 20, 40},
                  {20, -20, 20, 40}},
        ShapeCase{"Pie", PIE, {50, 30}, {10, 10}, {10, 10, 50, 30}, {-30, 10, 50, 50}}),
    [](const auto& info) { return info.param.name; });

using CreationTest = CanvasWindowTest;

// The default style is set before anything is made, and both objects must copy it; the line, made
// second, must be linked after the box, so the newest object ends the list and lies in front.
TEST_F(CreationTest, NewObjectsTakeTheDefaultStyleAndArePutInFront) {
  editorState.defaultPenStyle = PS_DASH;
  editorState.defaultPenWidth = 3;
  editorState.defaultPenColor = RGB(1, 2, 3);
  editorState.defaultBrushStyle = BS_HATCHED;
  editorState.defaultBrushHatch = HS_CROSS;
  editorState.defaultBrushColor = RGB(4, 5, 6);
  editorState.defaultArrowFlags = ARROW_LEFT;
  editorState.defaultArrowStyle = 4;
  editorState.currentTool = BOX;
  createObject(canvas, 10, 10, 20, 20, 0, nullptr, 0, nullptr);
  DrawObject* box = editorState.document.drawingTail;
  editorState.currentTool = LINE;
  createObject(canvas, 30, 30, 40, 40, 0, nullptr, 0, nullptr);
  DrawObject* line = editorState.document.drawingTail;

  // The list is doubly linked in creation order and the newest object has no next.
  EXPECT_EQ(box->next, line);
  EXPECT_EQ(line->prev, box);
  EXPECT_EQ(line->next, nullptr);
  for (const DrawObject* obj : {box, line}) {
    EXPECT_EQ(obj->penStyle, PS_DASH);
    EXPECT_EQ(obj->penWidth, 3);
    EXPECT_EQ(obj->penColor, RGB(1, 2, 3));
    EXPECT_EQ(obj->brushStyle, int(BS_HATCHED));
    EXPECT_EQ(obj->brushHatch, HS_CROSS);
    EXPECT_EQ(obj->brushColor, RGB(4, 5, 6));
    // The background mode is not set by this test, yet both objects must come out OPAQUE, and
    // neither gets a description.
    EXPECT_EQ(obj->bkMode, OPAQUE);
    EXPECT_EQ(obj->descLength, 0);
  }
  // The arrow defaults reach the line only; the box keeps arrow flags of 0 although the default is
  // ARROW_LEFT.
  EXPECT_EQ(line->arrowFlags, ARROW_LEFT);
  EXPECT_EQ(line->arrowStyle, 4);
  EXPECT_EQ(box->arrowFlags, 0);
}

// Each polygon kind gets the same four points, the last one repeating the first, with both drag
// points also at (30,40).
TEST_F(CreationTest, PolygonsKeepTheirPointsAndAreBoundedByThem) {
  const Point16 points[] = {{30, 40}, {10, 80}, {60, 70}, {30, 40}};
  for (int kind : {POLY, UNPOLY, SPLINE}) {
    editorState.currentTool = int16_t(kind);
    createObject(canvas, 30, 40, 30, 40, 4, points, 0, nullptr);
    const DrawObject* obj = editorState.document.drawingTail;
    ASSERT_EQ(obj->kind, kind);
    ASSERT_EQ(obj->pointCount, 4);
    // The points are stored in the order given, duplicate end point included.
    EXPECT_EQ(std::vector<Point16>(obj->points(), obj->points() + 4),
              std::vector<Point16>(points, points + 4));
    // The first and last points are equal, so only the points can bound it.
    EXPECT_EQ(obj->bounds, (Bounds16{10, 40, 60, 80}));
  }
}

// The rectangle is passed as the drag points and stored unchanged, without measuring the text.
TEST_F(CreationTest, TextTakesTheTextSettingsAndItsRectangleAsGiven) {
  editorState.textFace = FACE_COURIER;
  editorState.textSize = 20;
  editorState.textStyle = STYLE_ITALIC;
  editorState.currentTool = ABC;
  const char text[] = "ab\r\nc";
  // The point-count slot carries the line count, 2, and the length is sizeof text, 6, which counts
  // the terminator.
  createObject(canvas, 100, 84, 114, 116, 2, nullptr, sizeof text, text);
  const DrawObject* obj = editorState.document.drawingTail;
  ASSERT_EQ(obj->kind, ABC);
  EXPECT_EQ(obj->bounds, (Bounds16{100, 84, 114, 116}));
  EXPECT_EQ(obj->textLength, 6);
  EXPECT_EQ(obj->lineCount, 2);
  // All six stored bytes, terminator included, must match what was passed.
  EXPECT_EQ(std::string(obj->text(), 6), std::string(text, 6));
  EXPECT_EQ(obj->textFace, FACE_COURIER);
  EXPECT_EQ(obj->textSize, 20);
  EXPECT_EQ(obj->textStyle, STYLE_ITALIC);
  EXPECT_EQ(obj->escapement, 0);
}

// Three ways to give nothing: an ellipse dragged to zero width (x2 equals x1 at 5), a polygon of
// one point, and a text of length 1.
TEST_F(CreationTest, EmptyInputMakesNothingAndKeepsTheGesture) {
  const Point16 one[] = {{5, 5}};
  struct {
    int kind, x2, count;
    const Point16* points;
    int textLength;
  } cases[] = {{ELLIPSE, 5, 0, nullptr, 0}, {POLY, 5, 1, one, 0}, {ABC, 9, 1, nullptr, 1}};
  for (const auto& c : cases) {
    editorState.currentTool = int16_t(c.kind);
    // The state is set to CREATING before each call so the test can see that a refused creation
    // leaves the gesture alone.
    editorState.mouseState = CREATING;
    createObject(canvas, 5, 5, c.x2, 5, c.count, c.points, c.textLength, "");
    EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead) << c.kind;
    EXPECT_EQ(editorState.mouseState, CREATING) << c.kind;
  }
  // Nothing is drawn either: every pixel of the surface stays white.
  EXPECT_EQ(pixels(), std::vector<COLORREF>(kWidth * kHeight, RGB(255, 255, 255)));
}

TEST_F(CreationTest, OutOfMemoryIsReportedAndChangesNothing) {
  std::vector<ui::MessageBoxSeen> boxes;
  HWND owner = nullptr;
  // Message boxes are captured by a handler rather than shown, so the test records the text,
  // caption, type and owner window.
  MessageBoxHandler previous =
      setMessageBoxHandler([&](HWND window, const char* text, const char* caption, UINT type) {
        boxes.push_back({text, caption, type});
        owner = window;
        return IDOK;
      });
  editorState.currentTool = BOX;
  editorState.mouseState = CREATING;
  // Allocation failure is switched on for this one call only and off again right after, so the
  // later steps and the fixture allocate normally.
  heapFailAllocation(1);
  createObject(canvas, 10, 10, 50, 50, 0, nullptr, 0, nullptr);
  heapFailAllocation(0);
  // The previous handler is restored before any ASSERT, because a failing ASSERT returns early and
  // would leave the capture in place.
  setMessageBoxHandler(previous);

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Out of Memory");
  EXPECT_EQ(boxes[0].caption, "QUILLORA");
  EXPECT_EQ(boxes[0].type, MB_ICONEXCLAMATION);
  EXPECT_EQ(owner, canvas);
  // The failed creation links nothing: the head still has no next and the tail is still the head.
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead);
  EXPECT_EQ(editorState.document.drawingHead->next, nullptr);
  EXPECT_EQ(editorState.mouseState, CREATING);
}

// The palette's pointer button, recording the presses it gets.
std::vector<LPARAM> pointerButtonPresses;
// Window procedure of the test's pointer button: each left-button press is recorded with its
// lParam and must come with wParam 0 while the mouse state is still IDLE, so the press reaches the
// palette before the new object is selected.
LRESULT CALLBACK pointerButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    pointerButtonPresses.push_back(lParam);
    EXPECT_EQ(wParam, 0u);
    EXPECT_EQ(editorState.mouseState, IDLE) << "the palette must not see a selection";
  }
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(CreationTest, IsDrawnAtOnceAndAOneShotToolSelectsItAndGivesWayToThePointer) {
  // The class is registered once per process, so the test can run repeatedly without registering
  // the same class name twice.
  static bool registered = false;
  if (!registered) {
    registered = true;
    WNDCLASS wc;
    wc.lpfnWndProc = pointerButtonProc;
    wc.lpszClassName = "TestPointerButton";
    RegisterClass(&wc);
  }
  pointerButtonPresses.clear();
  // A hidden popup window is placed in the palette slot for the pointer tool, so a press sent to
  // that button reaches pointerButtonProc.
  editorState.paletteButtons[PTR] = CreateWindow("TestPointerButton", "", WS_POPUP, 0, 0, 24, 24,
                                                 nullptr, nullptr, nullptr, nullptr);
  // Pumping lets the new window handle its creation messages before the gesture starts.
  ui::pumpUntilIdle();
  auto white = RGB(255, 255, 255), black = RGB(0, 0, 0);

  editorState.currentTool = BOX;
  editorState.toolOneShot = 0; // kept: nothing selected
  createObject(canvas, 20, 20, 60, 50, 0, nullptr, 0, nullptr);
  // (40,20) lies on the top edge of the box from (20,20) to (60,50); it is read with no messages
  // pumped, so the box must have been drawn straight onto the surface.
  EXPECT_EQ(ui::surfacePixel(canvas, 40, 20), black) << "drawn without a repaint";
  // Two pixels outside the top-left corner stay white, so the kept tool draws no selection mark.
  EXPECT_EQ(ui::surfacePixel(canvas, 18, 18), white);
  EXPECT_EQ(editorState.document.selectionHead, nullptr);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_TRUE(pointerButtonPresses.empty());

  // With a one-shot tool the new object is selected alone and the pointer button is pressed.
  editorState.toolOneShot = 1;
  createObject(canvas, 100, 100, 140, 130, 0, nullptr, 0, nullptr);
  DrawObject* made = editorState.document.drawingTail;
  EXPECT_EQ(ui::surfacePixel(canvas, 120, 100), black);
  // Around the corner at (100,100) the mark is drawn by inversion: the white pixel at (98,98)
  // turns black, and the corner pixel, black from the box, turns white.
  EXPECT_EQ(ui::surfacePixel(canvas, 98, 98), black) << "the top-left mark";
  EXPECT_EQ(ui::surfacePixel(canvas, 100, 100), white) << "the mark inverts the corner";
  EXPECT_EQ(editorState.document.selectionHead, made);
  EXPECT_EQ(editorState.document.selectionTail, made);
  EXPECT_EQ(made->selNext, nullptr);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  // Exactly one press arrives, with lParam 0, which is the client point (0,0).
  EXPECT_EQ(pointerButtonPresses, std::vector<LPARAM>{0});
  DestroyWindow(editorState.paletteButtons[PTR]);
}

// The rectangle of a new text comes from the font at 100 %, whatever the zoom.
TEST_F(CreationTest, NewTextIsMeasuredInItsFontAsAtHundredPercent) {
  editorState.textFace = FACE_TMSRMN;
  editorState.textSize = 16;
  const char text[] = "ab\r\nc";
  TEXTMETRIC metrics;
  int widest = 0;
  {
    // The font is made at size 16 in the normal style with no zoom. The inner scope deselects it
    // before DeleteDC, and the holder deletes it only after the DC is gone.
    GdiObjectHolder font(createTextFont(FACE_TMSRMN, 16, STYLE_NORMAL, 0));
    HDC dc = CreateCompatibleDC(nullptr);
    {
      SelectedObject selected(dc, font.get());
      GetTextMetrics(dc, &metrics);
      // The low word of GetTextExtent is the width, and the text box must be as wide as its widest
      // line, "ab" or "c".
      widest = std::max(LOWORD(GetTextExtent(dc, "ab", 2)), LOWORD(GetTextExtent(dc, "c", 1)));
    }
    DeleteDC(dc);
  }
  // A real font is needed: with a zero height the checks below could pass without any measuring.
  ASSERT_GT(metrics.tmHeight, 10);
  // A zoom factor of 4 is 100 %; factors 1 and 16, with a scroll of 300 at 16, must give the same
  // box, measured as at 100 %.
  for (int16_t zoom : {1, 4, 16}) {
    editorState.view.zoomFactor = zoom;
    editorState.view.scrollX = zoom == 16 ? 300 : 0;
    // The length passed is sizeof text, terminator included, and the text has 2 lines.
    TextBox box = measureNewText(canvas, text, sizeof text, 2);
    EXPECT_EQ(box.lineHeight, metrics.tmHeight) << zoom;
    EXPECT_EQ(box.width, widest) << zoom;
  }
}

} // namespace
