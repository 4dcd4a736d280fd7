// A stand-in canvas for tests of creation and the handle gestures: a visible
// white window whose surface they draw on, with the canvas's state attached
// (editing the editor's state) so that the gestures' pieces can be called
// directly, and an empty drawing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/canvas_state.h"
#include "model/object_list.h"
#include "platform/gdi.h"
#include "support/editor_test.h"

class CanvasWindowTest : public EditorTest {
protected:
  static constexpr int kWidth = 400, kHeight = 300;

  void SetUp() override {
    EditorTest::SetUp();
    registerClass();
    ASSERT_TRUE(createDrawingList(editorState.document));
    canvas = CreateWindow("TestCanvas", "", WS_POPUP | WS_VISIBLE, 10, 10, kWidth, kHeight, nullptr,
                          nullptr, nullptr, nullptr);
    attachCanvas(canvas, editorState);
    editorState.canvasWindow = canvas;
    editorState.view.canvasWidth = kWidth;
    editorState.view.canvasHeight = kHeight;
    ui::pumpUntilIdle();
  }

  void TearDown() override {
    expectSoundDocument();
    savePictureOnFailure(canvas);
    detachCanvas(canvas);
    DestroyWindow(canvas);
    freeDocumentLists(editorState.document);
    EditorTest::TearDown();
  }

  // The canvas's own gesture state.
  CanvasState& gesture() const { return canvasOf(canvas).gesture; }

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
