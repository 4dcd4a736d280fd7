// How a text object's bytes split into lines: every line but the last ends at
// a CR (its LF is skipped), the last at the NUL. Shared by drawing and
// measuring so that both see the same lines.
#pragma once

#include "model/draw_object.h"

// Calls fn(line, length) for each of the object's lineCount lines (at least
// one). Never reads past textLength: a text with fewer CRs than lines gives
// empty trailing lines instead of running into the next record.
template <typename Fn> void forEachTextLine(const DrawObject* text, Fn fn) {
  const char* bytes = text->text();
  int end = 0;
  while (end < text->textLength && bytes[end] != '\0')
    ++end;
  int lines = text->lineCount > 0 ? text->lineCount : 1;
  int pos = 0;
  for (int i = 0; i < lines; ++i) {
    int stop = end;
    if (i < lines - 1)
      for (int k = pos; k < end; ++k)
        if (bytes[k] == '\r') {
          stop = k;
          break;
        }
    fn(bytes + pos, stop - pos);
    pos = stop + 2 <= end ? stop + 2 : end; // past CR LF
  }
}
