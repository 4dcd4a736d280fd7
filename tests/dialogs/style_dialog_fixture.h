// The Fill and Line Style dialogs run on the editor's state beside a stand-in
// canvas: objects put into the drawing and selected, the dialog answered from
// the driver's script, its controls and pictures read while it is open.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "canvas/canvas_window_fixture.h"
#include "canvas/selection.h"
#include "model/object_fixtures.h"
#include "platform/user.h"
#include "resources/fill_box_template.h"
#include "resources/line_box_template.h"
#include "resources/pattern_bitmaps.h"

class StyleDialogTest : public CanvasWindowTest {
protected:
  void SetUp() override {
    CanvasWindowTest::SetUp();
    registerDialogResource("FillBox", fillBoxTemplate());
    registerDialogResource("LineBox", lineBoxTemplate());
    ASSERT_TRUE(loadPatternBitmaps());
  }
  void TearDown() override {
    deletePatternBitmaps();
    CanvasWindowTest::TearDown();
  }

  // Puts `obj` into the drawing (which owns it from then on).
  DrawObject* add(DrawObject* obj) {
    appendToDrawing(editorState.document, obj);
    return obj;
  }
  // Makes `objs` the selection, in that order, and sets mouseState from it.
  static void select(std::initializer_list<DrawObject*> objs) {
    Document& doc = editorState.document;
    doc.selectionHead = doc.selectionTail = nullptr;
    for (DrawObject* o : objs) {
      o->selNext = nullptr;
      (doc.selectionTail ? doc.selectionTail->selNext : doc.selectionHead) = o;
      doc.selectionTail = o;
    }
    updateSelectionState(editorState);
  }

  // Lets the dialog take what the input queued, keys through its dialog manager.
  static void settle(HWND dialog) {
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
  }
  // The checked radio button among first..last, or 0.
  static int checkedChoice(HWND dialog, int first, int last) {
    int checked = 0;
    for (int id = first; id <= last; ++id)
      if (IsDlgButtonChecked(dialog, id))
        checked = checked ? -1 : id; // -1: more than one
    return checked;
  }
  static bool okEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)); }
  // A colour bar's WM_VSCROLL as the control sends it.
  static void scroll(HWND dialog, int barId, int code, int thumb = 0) {
    HWND bar = GetDlgItem(dialog, barId);
    SendMessage(dialog, WM_VSCROLL, static_cast<WPARAM>(code), MAKELPARAM(thumb, windowWord(bar)));
  }
  // Sets the working colour through the three bars.
  static void scrollTo(HWND dialog, COLORREF colour) {
    scroll(dialog, COLOR_RED_BAR, SB_THUMBPOSITION, GetRValue(colour));
    scroll(dialog, COLOR_GREEN_BAR, SB_THUMBPOSITION, GetGValue(colour));
    scroll(dialog, COLOR_BLUE_BAR, SB_THUMBPOSITION, GetBValue(colour));
  }
  static int barPosition(HWND dialog, int barId) {
    return GetScrollPos(GetDlgItem(dialog, barId), SB_CTL);
  }
  // The middle pixel of a control's picture.
  static COLORREF middlePixel(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    RECT r;
    GetClientRect(control, &r);
    return ui::surfacePixel(control, r.right / 2, r.bottom / 2);
  }
};
