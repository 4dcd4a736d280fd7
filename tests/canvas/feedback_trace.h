// The check that a gesture's feedback left nothing behind: the canvas surface
// must equal a fresh repaint of the drawing with its selection marks.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui_test_driver.h"
#include "platform/user.h"

#ifndef QUILLORA_TEST_ARTIFACTS
#define QUILLORA_TEST_ARTIFACTS "test-artifacts"
#endif

// Repaints the whole canvas and compares it pixel for pixel with what the
// surface showed before. On a difference both pictures are described and the
// window is saved as <name>.png among the test artifacts.
inline ::testing::AssertionResult noFeedbackTrace(HWND canvas, const char* name = "trace") {
  ui::pumpUntilIdle();
  int w = 0, h = 0;
  std::vector<COLORREF> shown = ui::surfacePixels(canvas, &w, &h);
  InvalidateRect(canvas, nullptr, TRUE);
  UpdateWindow(canvas);
  std::vector<COLORREF> painted = ui::surfacePixels(canvas, &w, &h);
  if (shown.size() != painted.size())
    return ::testing::AssertionFailure() << "the surface changed size";
  int differing = 0;
  RECT box = {w, h, -1, -1};
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != painted[i]) {
      int x = int(i) % w, y = int(i) / w;
      box = {std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x),
             std::max<int>(box.bottom, y)};
      ++differing;
    }
  if (differing == 0)
    return ::testing::AssertionSuccess();
  std::error_code ignored;
  std::filesystem::create_directories(QUILLORA_TEST_ARTIFACTS, ignored);
  ui::saveWindowPng(canvas, (std::string(QUILLORA_TEST_ARTIFACTS) + "/" + name + ".png").c_str());
  return ::testing::AssertionFailure()
         << differing << " pixels differ from a repaint, within (" << box.left << ", " << box.top
         << ") - (" << box.right << ", " << box.bottom << ")";
}

#define EXPECT_NO_FEEDBACK_TRACE(canvas) EXPECT_TRUE(noFeedbackTrace(canvas, #canvas "_trace"))
