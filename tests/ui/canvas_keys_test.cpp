// The canvas's keys and the mouse wheel in the whole program: arrows move the
// selection or scroll, the paging keys scroll, Esc cancels every gesture, Ctrl+A
// selects everything, the wheel scrolls and Ctrl+wheel zooms about the pointer,
// and a dragged scroll thumb moves the view at once. After each step the canvas
// must look like a fresh repaint.
#include <algorithm>
#include <string>
#include <vector>

#include "model/arc_geometry.h"
#include "model/object_fixtures.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"
#include "ui/canvas_scenario.h"

namespace {

DrawObject* filled(DrawObject* obj) {
  obj->brushStyle = BS_SOLID;
  obj->brushColor = RGB(0, 0, 0);
  obj->bkMode = OPAQUE;
  return obj;
}

class CanvasKeysTest : public CanvasScenarioTest {
protected:
  void key(UINT virtualKey, int modifiers = 0) {
    ui::key(virtualKey, modifiers);
    pump();
  }
  void wheel(POINT at, int delta, int modifiers = 0) {
    ui::wheel(canvas, at.x, at.y, delta, modifiers);
    pump();
  }
  // A frame smaller than the drawing, scrolled to (x, y).
  void scrollableView(int x, int y) {
    resizeFrame(400, 320);
    ui::dragScrollThumb(frame, SB_HORZ, x);
    ui::dragScrollThumb(frame, SB_VERT, y);
    pump();
    // The thumb lands near where it was dropped; the tests go from where it is.
    ASSERT_NEAR(editorState.view.scrollX, x, 3);
    ASSERT_NEAR(editorState.view.scrollY, y, 3);
  }
  POINT scroll() const { return {editorState.view.scrollX, editorState.view.scrollY}; }
  int scrollMax(int bar) const {
    int low = 0, high = 0;
    GetScrollRange(frame, bar, &low, &high);
    return high;
  }
  std::vector<COLORREF> surface() const {
    ui::pumpUntilIdle();
    return ui::surfacePixels(canvas, nullptr, nullptr);
  }
  bool ticked(UINT command) const {
    return GetMenuState(GetMenu(frame), command, MF_BYCOMMAND) & MF_CHECKED;
  }
};

// Each arrow key is one undoable move of the selection, by a drawing unit or
// with Shift by the minor grid spacing of its axis, as a completed drag: undo
// snapshot, isDirty, duplicate offset, repaint.
TEST_F(CanvasKeysTest, ArrowKeysMoveTheSelectionAsADragDoes) {
  editorState.document.settings.minorGridX = 10;
  editorState.document.settings.minorGridY = 5;
  DrawObject* box = add(filled(makeBox(100, 100, 160, 140)));
  DrawObject* line = add(makeLine(200, 100, 260, 160));
  clickAt({130, 120});
  clickAt({230, 130}, ui::SHIFT);
  ASSERT_EQ(editorState.mouseState, MANY_SELECTED);
  struct Case {
    UINT key;
    int modifiers, dx, dy;
  } cases[] = {
      {VK_LEFT, 0, -1, 0},        {VK_RIGHT, 0, 1, 0},          {VK_UP, 0, 0, -1},
      {VK_DOWN, 0, 0, 1},         {VK_RIGHT, ui::SHIFT, 10, 0}, {VK_LEFT, ui::SHIFT, -10, 0},
      {VK_DOWN, ui::SHIFT, 0, 5}, {VK_UP, ui::SHIFT, 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers);
    const Bounds16 before = box->bounds;
    const int lineX = line->x1, lineY = line->y1;
    const int offsetX = editorState.duplicateOffsetX, offsetY = editorState.duplicateOffsetY;
    editorState.document.isDirty = 0;
    key(c.key, c.modifiers);
    EXPECT_EQ(box->bounds.left - before.left, c.dx);
    EXPECT_EQ(box->bounds.top - before.top, c.dy);
    EXPECT_EQ(line->x1 - lineX, c.dx);
    EXPECT_EQ(line->y1 - lineY, c.dy);
    EXPECT_EQ(editorState.document.isDirty, 1);
    EXPECT_EQ(editorState.duplicateOffsetX - offsetX, c.dx);
    EXPECT_EQ(editorState.duplicateOffsetY - offsetY, c.dy);
    EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
    EXPECT_NO_FEEDBACK_TRACE(canvas);
  }
  // The last key alone is undone.
  key('Z', ui::CONTROL);
  ASSERT_NE(editorState.document.selectionHead, nullptr);
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{100, 105, 160, 145}));
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// A nudge stops where a drag would: what it moves stays on the drawing (a line
// by its end points). Against an edge nothing moves and nothing is marked.
TEST_F(CanvasKeysTest, ArrowKeysStopAtTheDrawingsEdges) {
  DrawObject* box = add(filled(makeBox(4, 300, 60, 340)));
  DrawObject* line = add(makeLine(740, 596, 796, 560));
  clickAt({30, 320});
  key(VK_LEFT, ui::SHIFT);
  EXPECT_EQ(box->bounds, (Bounds16{0, 300, 56, 340})) << "4 units left, not 10";
  editorState.document.isDirty = 0;
  const DrawObject* snapshot = editorState.document.undoList;
  key(VK_LEFT);
  EXPECT_EQ(box->bounds.left, 0);
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_EQ(editorState.document.undoList, snapshot) << "the last move stays undoable";

  ui::pumpUntilIdle();
  editorState.view.scrollX = 400; // the line in view
  editorState.view.scrollY = 300;
  SendMessage(frame, WM_SIZE, 0,
              MAKELPARAM(editorState.view.canvasWidth + 24, editorState.view.canvasHeight));
  pump();
  clickAt({768 - editorState.view.scrollX, 578 - editorState.view.scrollY});
  ASSERT_EQ(editorState.document.selectionHead, line);
  key(VK_RIGHT, ui::SHIFT);
  key(VK_DOWN, ui::SHIFT);
  EXPECT_EQ(line->x2, 799);
  EXPECT_EQ(line->y1, 599);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// Without a selection the arrows scroll by a line, the paging keys by a page
// (Shift sideways), Home and End to the top and bottom (Ctrl: the corners).
TEST_F(CanvasKeysTest, KeysScrollTheViewWithoutASelection) {
  add(filled(makeBox(380, 280, 420, 320)));
  constexpr int TOP = -10000, BOTTOM = 10000; // to an end of the range
  struct Case {
    UINT key;
    int modifiers, dx, dy;
  } cases[] = {
      {VK_DOWN, 0, 0, 8},
      {VK_UP, 0, 0, -8},
      {VK_RIGHT, 0, 8, 0},
      {VK_LEFT, 0, -8, 0},
      {VK_NEXT, 0, 0, 48},
      {VK_PRIOR, 0, 0, -48},
      {VK_NEXT, ui::SHIFT, 48, 0},
      {VK_PRIOR, ui::SHIFT, -48, 0},
      {VK_HOME, 0, 0, TOP},
      {VK_END, 0, 0, BOTTOM},
      {VK_HOME, ui::CONTROL, TOP, TOP},
      {VK_END, ui::CONTROL, BOTTOM, BOTTOM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers);
    scrollableView(200, 150);
    const POINT before = scroll();
    auto expected = [](int from, int change, int max) {
      return change == TOP ? 0 : change == BOTTOM ? max : from + change;
    };
    key(c.key, c.modifiers);
    EXPECT_EQ(editorState.view.scrollX, expected(before.x, c.dx, scrollMax(SB_HORZ)));
    EXPECT_EQ(editorState.view.scrollY, expected(before.y, c.dy, scrollMax(SB_VERT)));
    EXPECT_EQ(GetScrollPos(frame, SB_HORZ), editorState.view.scrollX);
    EXPECT_EQ(GetScrollPos(frame, SB_VERT), editorState.view.scrollY);
    EXPECT_EQ(editorState.document.isDirty, 0);
    EXPECT_NO_FEEDBACK_TRACE(canvas);
  }
}

// --- Esc ---------------------------------------------------------------------------

enum class Gesture {
  DRAGGED_BOX,
  TWO_CLICK_BOX,
  POLYGON,
  AREA,
  MOVE,
  STRETCH,
  VERTEX,
  SPLINE_VERTEX,
  ARC_END
};

struct EscCase {
  const char* name;
  Gesture gesture;
  int during, after; // mouseState while the gesture runs and after Esc
  bool buttonHeld;   // the gesture is a drag: the button is still down at Esc
};

void PrintTo(const EscCase& c, std::ostream* os) { *os << c.name; }

class EscTest : public CanvasKeysTest, public ::testing::WithParamInterface<EscCase> {
protected:
  // Puts in what the gesture works on and chooses its tool.
  void prepare(Gesture g) {
    switch (g) {
    case Gesture::DRAGGED_BOX:
    case Gesture::TWO_CLICK_BOX:
      add(filled(makeBox(300, 200, 340, 240)));
      chooseTool(BOX, false);
      break;
    case Gesture::POLYGON:
      chooseTool(POLY, true);
      break;
    case Gesture::AREA:
      add(filled(makeBox(100, 100, 160, 140)));
      break;
    case Gesture::MOVE:
    case Gesture::STRETCH:
      add(filled(makeBox(100, 100, 160, 140)));
      clickAt({130, 120});
      break;
    case Gesture::VERTEX:
      add(filled(makePoly(POLY, {{100, 140}, {130, 100}, {160, 140}})));
      clickAt({130, 130});
      break;
    case Gesture::SPLINE_VERTEX:
      add(makePoly(SPLINE, {{100, 200}, {150, 250}, {200, 200}, {250, 250}}));
      clickAt({100, 200});
      break;
    case Gesture::ARC_END:
      add(filled(makeArc(PIE, {100, 60, 220, 140}, {100, 100}, {160, 140})));
      clickAt({140, 110});
      break;
    }
  }
  void begin(Gesture g) {
    switch (g) {
    case Gesture::DRAGGED_BOX:
      press({60, 60});
      moveTo({90, 80});
      moveTo({120, 110});
      break;
    case Gesture::TWO_CLICK_BOX:
      clickAt({60, 60}); // a release at the press point: the band follows the pointer
      moveTo({120, 110});
      break;
    case Gesture::POLYGON:
      clickAt({60, 60});
      clickAt({160, 70});
      moveTo({120, 150});
      break;
    case Gesture::AREA:
      press({60, 60});
      moveTo({200, 180});
      break;
    case Gesture::MOVE:
      press({130, 120});
      moveTo({180, 170});
      break;
    case Gesture::STRETCH:
      press({160, 140});
      moveTo({210, 190});
      break;
    case Gesture::VERTEX:
      press({130, 100});
      moveTo({150, 50});
      break;
    case Gesture::SPLINE_VERTEX:
      press({200, 200});
      moveTo({220, 270});
      break;
    case Gesture::ARC_END:
      press({100, 100});
      moveTo({90, 50});
      break;
    }
  }
  // What the drawing holds: every object's kind and bounds, and the points and
  // arc ends a gesture could change.
  static std::vector<int> drawingSummary() {
    std::vector<int> summary;
    for (const DrawObject* o = editorState.document.drawingHead->next; o; o = o->next) {
      summary.insert(summary.end(),
                     {o->kind, o->bounds.left, o->bounds.top, o->bounds.right, o->bounds.bottom});
      if (isPointKind(o->kind))
        for (int i = 0; i < o->pointCount; ++i)
          summary.insert(summary.end(), {o->points()[i].x, o->points()[i].y});
      if (isArcKind(o->kind))
        summary.insert(summary.end(), {o->startX, o->startY, o->endX, o->endY});
    }
    return summary;
  }
};

// The feedback goes pixel for pixel, the drawing, the undo snapshot and isDirty
// stay as they were before the gesture, the capture ends, and the state is what
// a click would leave; the button let go afterwards does nothing more.
TEST_P(EscTest, EscCancelsTheGestureWithoutATrace) {
  const EscCase& c = GetParam();
  prepare(c.gesture);
  const std::vector<COLORREF> before = surface();
  const std::vector<int> drawing = drawingSummary();
  const int16_t tool = editorState.currentTool;
  begin(c.gesture);
  ASSERT_EQ(editorState.mouseState, c.during);
  ASSERT_NE(surface(), before) << "the gesture shows feedback";
  key(VK_ESCAPE);
  EXPECT_EQ(editorState.mouseState, c.after);
  EXPECT_EQ(surface(), before);
  EXPECT_EQ(drawingSummary(), drawing);
  EXPECT_EQ(editorState.document.undoList, nullptr);
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(editorState.currentTool, tool);
  if (c.buttonHeld) {
    moveTo({230, 210});
    release({230, 210});
  }
  EXPECT_EQ(editorState.mouseState, c.after);
  EXPECT_EQ(drawingSummary(), drawing);
  EXPECT_EQ(surface(), before);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// While a gesture runs the wheel and the paging keys scroll its feedback along
// with the drawing, also where it left the view and comes back, and Esc still
// takes all of it away. Ctrl+wheel does not zoom under a gesture.
TEST_P(EscTest, FeedbackScrollsWithTheViewAndEscStillErasesIt) {
  const EscCase& c = GetParam();
  resizeFrame(460, 380);
  ASSERT_GE(scrollMax(SB_VERT), 192);
  ASSERT_GE(scrollMax(SB_HORZ), 48);
  prepare(c.gesture);
  begin(c.gesture);
  ASSERT_EQ(editorState.mouseState, c.during);
  for (int i = 0; i < 4; ++i)
    key(VK_NEXT);                     // 192 pixels down: the feedback goes out at the top
  wheel({100, 100}, 2 * WHEEL_DELTA); // and comes partly back
  key(VK_NEXT, ui::SHIFT);
  wheel({100, 100}, WHEEL_DELTA, ui::CONTROL);
  for (int i = 0; i < 3; ++i)
    key(VK_PRIOR);
  EXPECT_EQ(scroll(), (POINT{48, 0}));
  EXPECT_EQ(editorState.view.zoomFactor, 4);
  EXPECT_EQ(editorState.mouseState, c.during);
  key(VK_ESCAPE);
  EXPECT_EQ(editorState.mouseState, c.after);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  if (c.buttonHeld)
    release({100, 100});
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, EscTest,
    ::testing::Values(EscCase{"DraggedBox", Gesture::DRAGGED_BOX, CREATING, IDLE, true},
                      EscCase{"TwoClickBox", Gesture::TWO_CLICK_BOX, CREATING, IDLE, false},
                      EscCase{"Polygon", Gesture::POLYGON, CREATING, IDLE, false},
                      EscCase{"AreaSelection", Gesture::AREA, AREA_SELECT, IDLE, true},
                      EscCase{"Move", Gesture::MOVE, MOVING, ONE_SELECTED, true},
                      EscCase{"Stretch", Gesture::STRETCH, STRETCHING, ONE_SELECTED, true},
                      EscCase{"VertexDrag", Gesture::VERTEX, VERTEX_DRAG, ONE_SELECTED, true},
                      EscCase{"SplineVertexDrag", Gesture::SPLINE_VERTEX, SPLINE_VERTEX_DRAG,
                              ONE_SELECTED, true},
                      EscCase{"ArcEndDrag", Gesture::ARC_END, ARC_END_DRAG, ONE_SELECTED, true}),
    [](const ::testing::TestParamInfo<EscCase>& info) { return std::string(info.param.name); });

// --- Ctrl+A ------------------------------------------------------------------------

TEST_F(CanvasKeysTest, CtrlASelectsEveryObjectThatCanBePickedUp) {
  const std::vector<COLORREF> empty = surface();
  key('A', ui::CONTROL);
  EXPECT_EQ(editorState.mouseState, IDLE) << "an empty drawing";
  EXPECT_EQ(surface(), empty);

  DrawObject* box = add(filled(makeBox(100, 100, 160, 140)));
  key('A', ui::CONTROL);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_EQ(editorState.document.selectionHead, box);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // With the box selected already: its marks are not drawn twice.
  add(makeBox(200, 100, 240, 140, 0, 200)); // a kind this program does not know
  DrawObject* line = add(makeLine(300, 100, 360, 160));
  key('A', ui::CONTROL);
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_EQ(editorState.document.selectionHead, box);
  EXPECT_EQ(box->selNext, line) << "in drawing order, the unknown record left out";
  EXPECT_EQ(editorState.document.selectionTail, line);
  EXPECT_EQ(line->selNext, nullptr);
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// --- The wheel and the scroll thumb ------------------------------------------------

// A notch scrolls three lines: down towards the user, sideways with Shift or a
// horizontal wheel; finer wheels add up to notches.
TEST_F(CanvasKeysTest, TheWheelScrollsThreeLinesANotch) {
  add(filled(makeBox(380, 280, 420, 320)));
  struct Case {
    const char* name;
    std::vector<int> deltas;
    int modifiers;
    bool horizontalWheel;
    int dx, dy;
  } cases[] = {
      {"down", {-120}, 0, false, 0, 24},
      {"up", {120}, 0, false, 0, -24},
      {"two notches", {-240}, 0, false, 0, 48},
      {"half notches", {-60, -60}, 0, false, 0, 24},
      {"Shift: right", {-120}, ui::SHIFT, false, 24, 0},
      {"Shift: left", {120}, ui::SHIFT, false, -24, 0},
      {"tilted right", {120}, 0, true, 24, 0},
      {"tilted left", {-120}, 0, true, -24, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scrollableView(200, 150);
    const POINT before = scroll();
    for (int delta : c.deltas) {
      if (c.horizontalWheel)
        ui::tiltWheel(canvas, 100, 100, delta, c.modifiers);
      else
        ui::wheel(canvas, 100, 100, delta, c.modifiers);
      pump();
    }
    EXPECT_EQ(scroll(), (POINT{before.x + c.dx, before.y + c.dy}));
    EXPECT_EQ(GetScrollPos(frame, SB_VERT), editorState.view.scrollY);
    EXPECT_NO_FEEDBACK_TRACE(canvas);
  }
}

// Ctrl+wheel steps through the zooms, keeping the drawing point under the
// pointer there as far as the scroll ranges allow, and ticks the zoom's item.
TEST_F(CanvasKeysTest, CtrlWheelZoomsAboutThePointer) {
  add(filled(makeBox(380, 280, 420, 320)));
  scrollableView(200, 150);
  const POINT at{120, 90};
  struct Step {
    int delta, zoom;
  } steps[] = {{120, 8},  {120, 16}, {120, 16}, {-120, 8}, {-240, 2},
               {-120, 1}, {-120, 1}, {120, 2},  {120, 4}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message()
                 << "to " << step.zoom << " from " << editorState.view.zoomFactor << " at "
                 << editorState.view.scrollX << "," << editorState.view.scrollY);
    const int oldZoom = editorState.view.zoomFactor;
    const POINT before = scroll();
    wheel(at, step.delta, ui::CONTROL);
    EXPECT_EQ(editorState.view.zoomFactor, step.zoom);
    EXPECT_TRUE(ticked(zoomCommand(step.zoom)));
    if (oldZoom != step.zoom) {
      EXPECT_FALSE(ticked(zoomCommand(oldZoom)));
    }
    // The drawing point under the pointer stays there, within the ranges.
    auto kept = [&](int from, int p, int max) {
      return std::clamp((p + from) * step.zoom / oldZoom - p, 0, max);
    };
    EXPECT_EQ(editorState.view.scrollX, kept(before.x, at.x, scrollMax(SB_HORZ)));
    EXPECT_EQ(editorState.view.scrollY, kept(before.y, at.y, scrollMax(SB_VERT)));
    EXPECT_NO_FEEDBACK_TRACE(canvas);
  }
}

// The view follows the thumb while it is dragged, not only when it is let go.
TEST_F(CanvasKeysTest, TheViewFollowsADraggedThumb) {
  add(filled(makeBox(380, 280, 420, 320)));
  resizeFrame(400, 320);
  ui::dragScrollThumb(frame, SB_VERT, 120, false);
  pump();
  const int during = editorState.view.scrollY;
  EXPECT_NEAR(during, 120, 3);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  ui::letGoScrollThumb(frame, SB_VERT);
  pump();
  EXPECT_EQ(editorState.view.scrollY, during);
  EXPECT_EQ(GetScrollPos(frame, SB_VERT), during);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

} // namespace
