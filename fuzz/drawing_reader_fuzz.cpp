// libFuzzer target: the drawing file reader on arbitrary bytes in memory.
#include <cstddef>
#include <cstdint>

#include "drawing_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkDrawingReader(data, size);
  return 0;
}
