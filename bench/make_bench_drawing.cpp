// Writes the benchmarks' generated drawing to a file, for timing the command
// line tool against other renderers: make_bench_drawing OUT.qlr [COUNT].
#include <cstdio>
#include <cstdlib>

#include "bench_drawing.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_bench_drawing OUT.qlr [COUNT]\n");
    return 2;
  }
  const int count = argc == 3 ? std::atoi(argv[2]) : 10000;
  return writeBenchDrawingFile(argv[1], count) ? 0 : 1;
}
