// The editor started in-process with an empty drawing, for scenarios on the
// canvas: choosing tools on the palette, mouse gestures in canvas pixels (at
// 100 % and unscrolled, drawing units), and objects put into the drawing.
#pragma once

#include <vector>

#include "canvas/feedback_trace.h"
#include "canvas/selection.h"
#include "model/object_list.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "ui/program_fixture.h"

class CanvasScenarioTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(start(""));
    canvas = editorState.canvasWindow;
    ASSERT_NE(canvas, nullptr);
    ASSERT_GE(editorState.view.canvasWidth, 400);
    ASSERT_GE(editorState.view.canvasHeight, 300);
  }

  // A single click chooses a tool for one object, a double click keeps it.
  void chooseTool(int tool, bool keep) {
    HWND button = editorState.paletteButtons[tool];
    if (keep)
      ui::doubleClick(button, 12, 12);
    else
      ui::click(button, 12, 12);
    pump();
  }

  void press(POINT p, int modifiers = 0) {
    ui::press(canvas, p.x, p.y, MK_LBUTTON, modifiers);
    pump();
  }
  void moveTo(POINT p) {
    ui::move(canvas, p.x, p.y);
    pump();
  }
  void release(POINT p) {
    ui::release(canvas, p.x, p.y);
    pump();
  }
  void clickAt(POINT p, int modifiers = 0) {
    ui::click(canvas, p.x, p.y, MK_LBUTTON, modifiers);
    pump();
  }
  // Press, two moves on the way, release.
  void drag(POINT from, POINT to, int modifiers = 0) {
    press(from, modifiers);
    moveTo({(from.x + to.x) / 2, from.y});
    moveTo(to);
    release(to);
  }

  // Puts `obj` (given up by the caller) in front of the drawing and shows it.
  DrawObject* add(DrawObject* obj) {
    appendToDrawing(editorState.document, obj);
    InvalidateRect(canvas, nullptr, TRUE);
    pump();
    return obj;
  }

  // Makes `objs` the selection chain, in this order, as the canvas would: marks and
  // all.
  void select(const std::vector<DrawObject*>& objs) {
    Document& doc = editorState.document;
    doc.selectionHead = doc.selectionTail = nullptr;
    for (DrawObject* o : objs) {
      o->selNext = nullptr;
      (doc.selectionTail ? doc.selectionTail->selNext : doc.selectionHead) = o;
      doc.selectionTail = o;
    }
    updateSelectionState(editorState);
    InvalidateRect(canvas, nullptr, TRUE);
    pump();
  }

  HWND canvas = nullptr;
};
