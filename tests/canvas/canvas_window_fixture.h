// A stand-in canvas for tests of creation and the handle gestures: a visible
// white window whose surface they draw on, an empty drawing, the canvas's
// feedback pens, and a check that no heap block is left behind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/canvas_state.h"
#include "model/heap_check.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/gdi.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"

class CanvasWindowTest : public HeapCheckedTest {
protected:
  static constexpr int kWidth = 400, kHeight = 300;

  void SetUp() override {
    HeapCheckedTest::SetUp();
    static char name[] = "canvas_tests";
    static char* argv[] = {name, nullptr};
    ASSERT_TRUE(startWindowSystem(1, argv));
    registerClass();
    ui::reset();
    ui::setFailureHandler([](const std::string& failure) { ADD_FAILURE() << failure; });
    resetEditorState();
    canvasState = CanvasState{};
    editorState.drawingHead = editorState.drawingTail = newObject(LIST_HEAD, 0);
    canvas = CreateWindow("TestCanvas", "", WS_POPUP | WS_VISIBLE, 10, 10, kWidth, kHeight, nullptr,
                          nullptr, nullptr, nullptr);
    editorState.canvasWindow = canvas;
    editorState.canvasWidth = kWidth;
    editorState.canvasHeight = kHeight;
    canvasState.dotPen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    canvasState.dashDotPen = CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0));
    canvasState.nullBrush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    ui::pumpUntilIdle();
  }

  void TearDown() override {
    DestroyWindow(canvas);
    ui::pumpUntilIdle();
    for (const std::string& failure : ui::takeFailures())
      ADD_FAILURE() << failure;
    ui::setFailureHandler({});
    discardUndo();
    freeObjects(editorState.drawingHead, true, false);
    DeleteObject(canvasState.dotPen);
    DeleteObject(canvasState.dashDotPen);
    resetEditorState();
    canvasState = CanvasState{};
    HeapCheckedTest::TearDown();
  }

  std::vector<COLORREF> pixels() const {
    int w = 0, h = 0;
    return ui::surfacePixels(canvas, &w, &h);
  }

  HWND canvas = nullptr;

private:
  static LRESULT CALLBACK canvasProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
  }
  static void registerClass() {
    static bool registered = false;
    if (registered)
      return;
    registered = true;
    WNDCLASS wc;
    wc.lpfnWndProc = canvasProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "TestCanvas";
    RegisterClass(&wc);
  }
};
