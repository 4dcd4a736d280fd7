// The editor's state set up for a benchmark: the generated drawing in the
// editor's document, every top-level object selected or none, shown on an
// 800 x 600 canvas window of its own with the fill patterns loaded. Everything is
// taken down again, and the editor's state reset, when it goes.
#pragma once

#include "platform/win_types.h"

constexpr int BENCH_CANVAS_WIDTH = 800, BENCH_CANVAS_HEIGHT = 600;

enum class BenchSelection { NONE, ALL };
enum class BenchCanvas { NONE, SHOWN };

class BenchEditor {
public:
  BenchEditor(int objects, BenchSelection selection, BenchCanvas canvas = BenchCanvas::SHOWN);
  ~BenchEditor();
  BenchEditor(const BenchEditor&) = delete;
  BenchEditor& operator=(const BenchEditor&) = delete;

  // False when the drawing, the patterns or the canvas could not be made.
  bool ready() const { return ready_; }
  HWND canvas() const { return canvas_; }

private:
  HWND canvas_ = nullptr;
  bool patterns_ = false;
  bool ready_ = false;
};

// Makes the first `count` top-level objects the selection, in drawing order (all of
// them when `count` is negative).
void selectFirstObjects(int count = -1);
