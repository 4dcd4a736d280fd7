// Writes the benchmarks' generated drawing to a file, for timing the command
// line tool against other renderers: make_bench_drawing OUT.qlr [COUNT].
#include <cstdio>
#include <cstdlib>

#include "bench_drawing.h"
#include "model/object_list.h"
#include "persist/drawing_file.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_bench_drawing OUT.qlr [COUNT]\n");
    return 2;
  }
  int count = argc == 3 ? std::atoi(argv[2]) : 10000;
  DrawObject* head = makeBenchDrawing(count);
  if (!head)
    return 1;
  DrawingSettings settings;
  settings.drawingWidth = BENCH_DRAWING_WIDTH;
  settings.drawingHeight = BENCH_DRAWING_HEIGHT;
  int ok = writeDrawingFile(argv[1], settings, head->next).ok();
  freeObjects(head, Links::NEXT);
  return ok ? 0 : 1;
}
