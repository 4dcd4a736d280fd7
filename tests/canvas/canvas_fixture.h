// The real canvas window (PAPERWNDPROC) in a stand-in frame that scrolls it as
// the editor's frame does and runs Undo and Delete, with an empty drawing, an
// emptied heap check and helpers to put objects into the drawing.
#pragma once

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "canvas/canvas_state.h"
#include "canvas/canvas_window.h"
#include "feedback_trace.h"
#include "model/object_list.h"
#include "platform/gdi.h"
#include "resources/main_menu.h"
#include "shell/edit_commands.h"
#include "shell/frame_layout.h"
#include "support/editor_test.h"

class CanvasTest : public EditorTest {
protected:
  static constexpr int kWidth = 400, kHeight = 300;

  void SetUp() override {
    EditorTest::SetUp();
    registerClasses();
    commands().clear();
    scrollRequests().clear();
    ASSERT_TRUE(createDrawingList(editorState.document));
    frame = CreateWindow("CanvasTestFrame", "frame", WS_OVERLAPPED | WS_VISIBLE, 20, 20,
                         kWidth + 40, kHeight + 40, nullptr, nullptr, nullptr, nullptr);
    canvas = CreateWindow("CanvasTestPaper", "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight,
                          frame, 1, nullptr, static_cast<EditingState*>(&editorState));
    editorState.mainWindow = frame;
    editorState.canvasWindow = canvas;
    editorState.view.canvasWidth = kWidth;
    editorState.view.canvasHeight = kHeight;
    ui::pumpUntilIdle();
  }

  void TearDown() override {
    expectSoundDocument();
    savePictureOnFailure(frame);
    DestroyWindow(frame);
    freeDocumentLists(editorState.document);
    EditorTest::TearDown();
  }

  // Appends `obj` (owned by the drawing list from now on) and repaints.
  DrawObject* add(DrawObject* obj) {
    appendToDrawing(editorState.document, obj);
    InvalidateRect(canvas, nullptr, TRUE);
    ui::pumpUntilIdle();
    return obj;
  }

  // Drawing units to canvas pixels at the current zoom and scroll.
  static int dx(int x) { return x * editorState.view.zoomFactor / 4 - editorState.view.scrollX; }
  static int dy(int y) { return y * editorState.view.zoomFactor / 4 - editorState.view.scrollY; }

  // Gestures in drawing units.
  void clickAt(int x, int y, int modifiers = 0) {
    ui::click(canvas, dx(x), dy(y), MK_LBUTTON, modifiers);
    ui::pumpUntilIdle();
  }
  // Pumps after each step: moves waiting together are merged into the last one,
  // and a press must be handled (capture) before the next input is routed.
  void dragFrom(int x1, int y1, int x2, int y2, int modifiers = 0) {
    ui::press(canvas, dx(x1), dy(y1), MK_LBUTTON, modifiers);
    ui::pumpUntilIdle();
    ui::move(canvas, dx((x1 + x2) / 2), dy((y1 + y2) / 2), modifiers);
    ui::pumpUntilIdle();
    ui::move(canvas, dx(x2), dy(y2), modifiers);
    ui::pumpUntilIdle();
    ui::release(canvas, dx(x2), dy(y2), MK_LBUTTON, modifiers);
    ui::pumpUntilIdle();
  }

  std::vector<DrawObject*> selection() const {
    std::vector<DrawObject*> out;
    for (DrawObject* o = editorState.document.selectionHead; o; o = o->selNext)
      out.push_back(o);
    return out;
  }

  // WM_COMMAND numbers the frame got, and its scroll requests (bar, code).
  static std::vector<int>& commands() {
    static std::vector<int> list;
    return list;
  }
  static std::vector<std::pair<int, int>>& scrollRequests() {
    static std::vector<std::pair<int, int>> list;
    return list;
  }

  HWND frame = nullptr, canvas = nullptr;

private:
  static void scroll(int bar, int code, int thumb) {
    scrollRequests().push_back({bar, code});
    EditorState& s = editorState;
    const DrawingSettings& d = s.document.settings;
    bool horizontal = bar == SB_HORZ;
    int size = (horizontal ? d.drawingWidth : d.drawingHeight) * s.view.zoomFactor / 4;
    int max = std::max(0, size - (horizontal ? s.view.canvasWidth : s.view.canvasHeight));
    int16_t& position = horizontal ? s.view.scrollX : s.view.scrollY;
    int change = scrollChange(code, thumb, position, max);
    if (change == 0)
      return;
    position = int16_t(position + change);
    ScrollWindow(s.canvasWindow, horizontal ? -change : 0, horizontal ? 0 : -change, nullptr,
                 nullptr);
    UpdateWindow(s.canvasWindow);
  }
  static LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
      commands().push_back(int(LOWORD(wParam)));
      if (LOWORD(wParam) == CMD_UNDO)
        undoCommand(editorState.canvasWindow);
      else if (LOWORD(wParam) == CMD_DELETE)
        deleteCommand(editorState.canvasWindow);
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, GET_WM_SCROLL_CODE(wParam, lParam),
             GET_WM_SCROLL_POS(wParam, lParam));
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
    }
  }
  static void registerClasses() {
    static bool registered = false;
    if (registered)
      return;
    registered = true;
    WNDCLASS frameClass;
    frameClass.lpfnWndProc = frameProc;
    frameClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    frameClass.lpszClassName = "CanvasTestFrame";
    RegisterClass(&frameClass);
    WNDCLASS paper;
    paper.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    paper.lpfnWndProc = PAPERWNDPROC;
    paper.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    paper.lpszClassName = "CanvasTestPaper";
    RegisterClass(&paper);
  }
};
