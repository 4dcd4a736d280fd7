// A generated drawing for the rendering benchmarks: every kind and fill, pen
// styles and widths, arrowheads, text in four directions, and some groups,
// spread over the drawing at random (fixed seed, so every run draws the same).
#pragma once

#include "model/draw_object.h"

constexpr int BENCH_DRAWING_WIDTH = 2000, BENCH_DRAWING_HEIGHT = 1500;

// `count` top-level objects (a group counts once) after a new LIST_HEAD,
// which the caller owns (freeObjects(head, Links::NEXT)). Null when memory
// runs out.
DrawObject* makeBenchDrawing(int count, unsigned seed = 1);

// The drawing of `count` objects written to the drawing file `path`, in the
// drawing's size; false when it could not be made or written.
bool writeBenchDrawingFile(const char* path, int count);
