// A drawing file loaded as the editor's drawing, for the commands that paint
// it: editorState gets its object list and its settings (sizes forced into
// the editor's 1..2047), and the fill pattern bitmaps are loaded. Everything
// is freed and the editor state reset when it goes. Failures are reported on
// stderr by the drawing file reader.
#pragma once

class ShownDrawing {
public:
  explicit ShownDrawing(const char* path);
  ~ShownDrawing();
  ShownDrawing(const ShownDrawing&) = delete;
  ShownDrawing& operator=(const ShownDrawing&) = delete;

  bool ok() const { return ok_; }

private:
  bool ok_ = false;
};
