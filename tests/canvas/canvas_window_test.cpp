// The canvas's state machine through real input: selecting, moving, area
// selection with scrolling, the press decision, undo of a move, Delete, lost
// releases, and scrolling the view. After every gesture and every scroll the
// surface must equal a fresh repaint.
#include "canvas/canvas_dc.h"
#include "canvas_fixture.h"
#include "model/object_fixtures.h"
#include "resources/pattern_bitmaps.h"

namespace {

DrawObject* hollow(DrawObject* obj) {
  obj->brushStyle = 1;
  return obj;
}

using CanvasWindow = CanvasTest;

TEST_F(CanvasWindow, ClickSelectsThenPressAndDragMovesWithUndoAndRedo) {
  DrawObject* box = add(makeBox(40, 40, 80, 70));
  clickAt(60, 55);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_EQ(selection(), std::vector<DrawObject*>{box});
  EXPECT_EQ(editorState.document.isDirty, 0) << "a click on an unselected object only selects it";
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  dragFrom(60, 55, 90, 75);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_EQ(box->bounds, (Bounds16{70, 60, 110, 90}));
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_EQ(editorState.duplicateOffsetX, 30);
  EXPECT_EQ(editorState.duplicateOffsetY, 20);
  ASSERT_NE(editorState.document.undoList, nullptr);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  SendMessage(frame, WM_COMMAND, CMD_UNDO, 0);
  ui::pumpUntilIdle();
  ASSERT_EQ(selection().size(), 1u);
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{40, 40, 80, 70})) << "undone";
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  SendMessage(frame, WM_COMMAND, CMD_UNDO, 0);
  ui::pumpUntilIdle();
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{70, 60, 110, 90})) << "redone";
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // Any press discards the snapshot, so Undo then changes nothing.
  clickAt(300, 250);
  EXPECT_EQ(editorState.document.undoList, nullptr);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, MovingAtEveryZoomRepaintsWhatItLeaves) {
  for (int zoom : {1, 8, 16}) {
    editorState.view.zoomFactor = int16_t(zoom);
    editorState.view.scrollX = int16_t(zoom == 16 ? 400 : 0);
    editorState.view.scrollY = int16_t(zoom == 16 ? 80 : 0);
    DrawObject* pie = add(makeArc(PIE, {0, 0, 160, 160}, {160, 80}, {80, 0}));
    pie->penWidth = 3;
    clickAt(140, 32); // inside, away from the marks
    ASSERT_EQ(selection(), std::vector<DrawObject*>{pie}) << "zoom " << zoom;
    dragFrom(140, 32, 148, 40);
    EXPECT_EQ(pie->bounds, (Bounds16{88, 8, 168, 88})) << "zoom " << zoom;
    EXPECT_NO_FEEDBACK_TRACE(canvas) << "zoom " << zoom;
    SendMessage(frame, WM_COMMAND, CMD_DELETE, 0);
  }
}

TEST_F(CanvasWindow, PressAndReleaseOnASelectedObjectIsAMoveByNothing) {
  DrawObject* box = add(makeBox(40, 40, 80, 70));
  clickAt(60, 55);
  clickAt(60, 55);
  EXPECT_EQ(box->bounds, (Bounds16{40, 40, 80, 70}));
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_NE(editorState.document.undoList, nullptr);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, DecliningToMoveWithoutUndoChangesNothing) {
  DrawObject* box = add(makeBox(40, 40, 80, 70));
  clickAt(60, 55);
  ui::press(canvas, dx(60), dy(55));
  ui::move(canvas, dx(100), dy(90));
  ui::pumpUntilIdle();
  EXPECT_EQ(editorState.mouseState, MOVING);
  heapFailAllocation(1); // the snapshot's first copy
  ui::expectMessageBox("Insufficient Memory for Undo, make changes anyway?", IDNO);
  ui::release(canvas, dx(100), dy(90));
  ui::pumpUntilIdle();
  heapFailAllocation(0);
  EXPECT_EQ(box->bounds, (Bounds16{40, 40, 80, 70}));
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_EQ(editorState.duplicateOffsetX, 0);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, MoveOfSeveralObjectsAndAGroup) {
  DrawObject* a = add(makeBox(20, 20, 40, 40));
  DrawObject* g = add(makeGroup({makeBox(100, 100, 120, 130), makeLine(130, 100, 160, 140)}));
  DrawObject* l = add(makeLine(200, 50, 260, 80));
  // Area select all three, then drag the group.
  dragFrom(5, 5, 300, 200);
  EXPECT_EQ(selection(), (std::vector<DrawObject*>{a, g, l}));
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  dragFrom(110, 110, 120, 100);
  EXPECT_EQ(a->bounds, (Bounds16{30, 10, 50, 30}));
  EXPECT_EQ(g->child->bounds, (Bounds16{110, 90, 130, 120}));
  EXPECT_EQ(l->x1, 210);
  EXPECT_EQ(l->y1, 40);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, PressDecisionOrder) {
  // Each row selects one object alone with a click at `select`, presses at
  // `press` and expects the state the press started.
  struct Row {
    const char* name;
    POINT select, press;
    int16_t state;
  };
  add(hollow(makePoly(POLY, {{20, 20}, {120, 30}, {60, 120}})));
  add(makeArc(CURVE, {150, 20, 250, 120}, {250, 70}, {200, 20}));
  add(makeBox(280, 150, 340, 200));
  add(makeBox(150, 200, 200, 260));
  const Row rows[] = {
      {"a vertex before the corner handle on it", {70, 25}, {20, 21}, VERTEX_DRAG},
      {"an arc end before the corner handle on it", {235, 35}, {250, 70}, ARC_END_DRAG},
      {"a corner handle", {310, 175}, {341, 201}, STRETCHING},
      {"the selected object", {310, 175}, {300, 170}, MOVING},
      {"another object selects it", {310, 175}, {175, 230}, ONE_SELECTED},
      {"empty space", {310, 175}, {380, 20}, AREA_SELECT},
  };
  for (const Row& r : rows) {
    clickAt(390, 290); // empty space: nothing selected
    clickAt(r.select.x, r.select.y);
    ASSERT_EQ(editorState.mouseState, ONE_SELECTED) << r.name;
    ui::press(canvas, dx(r.press.x), dy(r.press.y));
    ui::pumpUntilIdle();
    EXPECT_EQ(editorState.mouseState, r.state) << r.name;
    ui::release(canvas, dx(r.press.x), dy(r.press.y));
    ui::pumpUntilIdle();
    EXPECT_NO_FEEDBACK_TRACE(canvas) << r.name;
  }
  EXPECT_EQ(editorState.mouseState, IDLE) << "an empty area selection selects nothing";
}

// A record of a kind a newer program wrote is kept in the drawing but never
// shown: neither a click nor an area selection picks it up.
TEST_F(CanvasWindow, ObjectsOfUnknownKindAreNeverPickedUp) {
  add(makeBox(50, 50, 150, 150, 0, 99));
  DrawObject* box = add(makeBox(60, 60, 80, 80));
  clickAt(100, 100);
  EXPECT_EQ(editorState.mouseState, IDLE);
  dragFrom(40, 40, 200, 200);
  EXPECT_EQ(selection(), std::vector<DrawObject*>{box});
}

TEST_F(CanvasWindow, ShiftClickAddsInDrawingOrderAndRestylesMarks) {
  DrawObject* below = add(makeBox(20, 200, 80, 260));
  DrawObject* poly = add(hollow(makePoly(POLY, {{20, 20}, {120, 30}, {60, 120}, {20, 20}})));
  DrawObject* above = add(makeBox(200, 200, 260, 260));
  clickAt(62, 25); // the polygon's edge: vertex marks
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  clickAt(230, 230, ui::SHIFT);
  EXPECT_EQ(selection(), (std::vector<DrawObject*>{poly, above})) << "appended at the tail";
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas) << "the polygon's marks became corners";
  clickAt(50, 230, ui::SHIFT);
  EXPECT_EQ(selection(), (std::vector<DrawObject*>{below, poly, above})) << "put in front";
  clickAt(50, 230, ui::SHIFT);
  clickAt(230, 230, ui::SHIFT);
  EXPECT_EQ(selection(), std::vector<DrawObject*>{poly});
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas) << "the polygon's vertex marks are back";
  clickAt(62, 25, ui::SHIFT);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_TRUE(selection().empty());
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, AreaSelectionTakesWhatLiesWhollyInside) {
  DrawObject* line = add(makeLine(10, 10, 90, 90)); // bounds reach -2 .. 102
  DrawObject* box = add(makeBox(50, 50, 150, 150));
  dragFrom(0, 0, 100, 100);
  EXPECT_EQ(selection(), std::vector<DrawObject*>{line});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  // With Shift an empty area keeps the selection; a larger one adds the box.
  dragFrom(300, 200, 350, 250, ui::SHIFT);
  EXPECT_EQ(selection(), std::vector<DrawObject*>{line});
  dragFrom(0, 0, 160, 160, ui::SHIFT);
  EXPECT_EQ(selection(), (std::vector<DrawObject*>{line, box})) << "nothing twice";
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, AreaSelectionOfOnePolygonShowsItsVerticesAndAddingRestyles) {
  DrawObject* poly = add(hollow(makePoly(POLY, {{20, 20}, {80, 30}, {40, 80}})));
  DrawObject* box = add(makeBox(200, 50, 250, 100));
  dragFrom(10, 10, 100, 100);
  EXPECT_EQ(selection(), std::vector<DrawObject*>{poly});
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  dragFrom(190, 40, 260, 110, ui::SHIFT);
  EXPECT_EQ(selection(), (std::vector<DrawObject*>{poly, box}));
  EXPECT_NO_FEEDBACK_TRACE(canvas) << "the polygon's marks changed to corners";
}

TEST_F(CanvasWindow, AreaSelectionClampsAtTheDrawingAndScrollsPastTheEdges) {
  editorState.document.settings.drawingWidth = 800,
  editorState.document.settings.drawingHeight = 600;
  DrawObject* box = add(makeBox(10, 10, 30, 30));
  // Left of and above the canvas at scroll 0: clamped at 0, the frame can't scroll.
  ui::press(canvas, 60, 60);
  ui::pumpUntilIdle();
  ui::move(canvas, -25, -30);
  ui::pumpUntilIdle();
  EXPECT_EQ(editorState.mouseState, AREA_SELECT);
  EXPECT_EQ(canvasOf(canvas).gesture.pointerX, 0);
  EXPECT_EQ(canvasOf(canvas).gesture.pointerY, 0);
  EXPECT_EQ(scrollRequests(),
            (std::vector<std::pair<int, int>>{{SB_HORZ, SB_LINEUP}, {SB_VERT, SB_LINEUP}}));
  ui::release(canvas, -25, -30);
  ui::pumpUntilIdle();
  EXPECT_EQ(selection(), std::vector<DrawObject*>{box});
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // Right of the canvas: one line per mouse move while the pointer moves.
  clickAt(390, 290);
  scrollRequests().clear();
  ui::press(canvas, 200, 100);
  ui::pumpUntilIdle();
  for (int x : {kWidth + 5, kWidth + 10, kWidth + 15}) {
    ui::move(canvas, x, 120);
    ui::pumpUntilIdle();
  }
  EXPECT_EQ(scrollRequests().size(), 3u);
  EXPECT_GT(editorState.view.scrollX, 0);
  ui::release(canvas, kWidth + 15, 120);
  ui::pumpUntilIdle();
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// Scrolling keeps the pixels already shown and paints only the strip it uncovers, so
// hatches and patterns must run on across the strip's edges as in a whole repaint:
// odd steps at 50, 200 and 400 % on both axes, forward and back.
TEST_F(CanvasWindow, ScrolledViewEqualsARepaintWithHatchesAndPatterns) {
  ASSERT_TRUE(loadPatternBitmaps());
  editorState.document.settings.drawingWidth = 1600;
  editorState.document.settings.drawingHeight = 1200;
  // 40-unit boxes four to a row, the six hatches each beside a pattern and then the
  // other four patterns; over them a polygon with a dotted outline (drawn through a
  // mask rather than straight on the surface).
  for (int i = 0; i < 16; ++i) {
    const int l = 4 + i % 4 * 44, t = 4 + i / 4 * 44;
    const bool hatched = i < 12 && i % 2 == 0;
    DrawObject* box = makeBox(l, t, l + 40, t + 40);
    box->brushStyle = int16_t(hatched ? BS_HATCHED : BS_PATTERN);
    box->brushHatch = int16_t(i < 12 ? i / 2 : i - 6);
    box->brushColor = RGB(0, 0, 160);
    appendToDrawing(editorState.document, box);
  }
  DrawObject* poly = makePoly(POLY, {{30, 20}, {170, 60}, {60, 170}});
  poly->penStyle = PS_DOT;
  poly->brushStyle = BS_HATCHED;
  poly->brushHatch = HS_DIAGCROSS;
  poly->brushColor = RGB(200, 0, 0);
  appendToDrawing(editorState.document, poly);

  for (int zoom : {2, 8, 16}) {
    editorState.view.zoomFactor = int16_t(zoom);
    editorState.view.scrollX = editorState.view.scrollY = 0;
    InvalidateRect(canvas, nullptr, TRUE);
    UpdateWindow(canvas);
    for (int bar : {SB_HORZ, SB_VERT})
      for (int step : {1, 3, 7, -5}) {
        int16_t& position = bar == SB_HORZ ? editorState.view.scrollX : editorState.view.scrollY;
        const int target = position + step;
        SendMessage(frame, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, SB_THUMBPOSITION,
                    MAKELPARAM(target, 0));
        ASSERT_EQ(position, target);
        EXPECT_TRUE(noFeedbackTrace(canvas, "scrolled_fills"))
            << "zoom " << zoom << ", " << (bar == SB_HORZ ? "right" : "down") << " by " << step
            << " to " << target;
      }
  }
  deletePatternBitmaps();
}

TEST_F(CanvasWindow, ALostReleaseIsCompletedByTheNextPress) {
  DrawObject* box = add(makeBox(40, 40, 80, 70));
  clickAt(60, 55);
  ui::press(canvas, dx(60), dy(55));
  ui::move(canvas, dx(100), dy(80));
  ui::move(canvas, kWidth + 30, 50); // leaves the canvas: no capture while moving
  ui::release(canvas, kWidth + 30, 50);
  ui::pumpUntilIdle();
  EXPECT_EQ(editorState.mouseState, MOVING);
  ui::move(canvas, dx(120), dy(90)); // the outline follows again
  ui::press(canvas, dx(130), dy(95));
  ui::release(canvas, dx(130), dy(95));
  ui::pumpUntilIdle();
  EXPECT_EQ(box->bounds, (Bounds16{110, 80, 150, 110}));
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, DeleteTakesTheSelectionAndItsSnapshot) {
  DrawObject* a = add(makeBox(20, 20, 40, 40));
  add(makeBox(100, 20, 140, 40));
  DrawObject* c = add(makeBox(200, 20, 240, 40));
  clickAt(30, 30);
  clickAt(120, 30, ui::SHIFT);
  dragFrom(120, 30, 130, 40); // a move, so that there is a snapshot
  ASSERT_NE(editorState.document.undoList, nullptr);
  SendMessage(frame, WM_COMMAND, CMD_DELETE, 0);
  ui::pumpUntilIdle();
  EXPECT_EQ(editorState.document.drawingHead->next, c);
  EXPECT_EQ(editorState.document.drawingTail, c);
  EXPECT_EQ(c->prev, editorState.document.drawingHead);
  EXPECT_EQ(editorState.document.undoList, nullptr);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_TRUE(selection().empty());
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  (void)a;
  editorState.document.isDirty = 0;
  SendMessage(frame, WM_COMMAND, CMD_DELETE, 0);
  EXPECT_EQ(editorState.document.isDirty, 1)
      << "Delete with nothing selected still counts as a change";
  EXPECT_EQ(editorState.document.drawingTail, c);
}

TEST_F(CanvasWindow, UndoWithASnapshotThatNoLongerFitsDropsIt) {
  DrawObject* box = add(makeBox(40, 40, 80, 70));
  clickAt(60, 55);
  dragFrom(60, 55, 70, 65);
  ASSERT_NE(editorState.document.undoList, nullptr);
  // The palette or a click beside the canvas empties the selection but keeps the snapshot.
  drawSelectionMarks(canvas, box, MarkScope::ONE_OBJECT);
  editorState.document.selectionHead = editorState.document.selectionTail = nullptr;
  editorState.mouseState = IDLE;
  SendMessage(frame, WM_COMMAND, CMD_UNDO, 0);
  EXPECT_EQ(editorState.document.undoList, nullptr);
  EXPECT_EQ(box->bounds, (Bounds16{50, 50, 90, 80}));
  EXPECT_EQ(editorState.document.drawingTail, box);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(CanvasWindow, RightPressAndDoubleClickAskTheFrame) {
  DrawObject* text = makeText("ab");
  text->bounds = {40, 40, 100, 60};
  add(text);
  ui::click(canvas, dx(300), dy(250), MK_RBUTTON);
  ui::pumpUntilIdle();
  EXPECT_TRUE(commands().empty()) << "nothing selected, no polygon";
  clickAt(70, 50);
  ui::click(canvas, dx(300), dy(250), MK_RBUTTON);
  ui::pumpUntilIdle();
  EXPECT_EQ(commands(), std::vector<int>{220}) << "the description, even on empty space";
  commands().clear();
  ui::doubleClick(canvas, dx(70), dy(50));
  ui::pumpUntilIdle();
  EXPECT_EQ(commands(), std::vector<int>{217}) << "a selected text is edited";
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

} // namespace
