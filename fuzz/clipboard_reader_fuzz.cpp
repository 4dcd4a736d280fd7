// libFuzzer target: the clipboard's private data reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "clipboard_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkClipboardReader(data, size);
  return 0;
}
