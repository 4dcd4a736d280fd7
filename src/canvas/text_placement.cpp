#include "canvas/text_placement.h"

#include <cstring>
#include <optional>
#include <vector>

#include "canvas/canvas_state.h"
#include "canvas/object_creation.h"
#include "dialogs/text_entry_dialog.h"
#include "platform/gdi_raii.h"
#include "platform/user.h"
#include "render/text_font.h"
#include "render/view_mapping.h"

namespace {

// The canvas mapping as at 100 % zoom, whatever the zoom: a text's size does
// not depend on the zoom it was placed at.
void setHundredPercentMapping(HDC dc, ViewState view) {
  view.zoomFactor = DEFAULT_ZOOM_FACTOR;
  setViewMapping(dc, view);
}

// A text record on the stack of the standard library, for measuring a text
// that is not an object yet. Value-initialised, so it is zero-filled.
std::vector<DrawObject> scratchText(const char* text, int length, int lines) {
  size_t extra = (size_t(length) + sizeof(DrawObject) - 1) / sizeof(DrawObject);
  std::vector<DrawObject> block(1 + extra);
  DrawObject& obj = block.front();
  obj.kind = ABC;
  obj.textLength = static_cast<uint16_t>(length);
  obj.lineCount = static_cast<int16_t>(lines);
  std::memcpy(obj.text(), text, size_t(length));
  return block;
}

} // namespace

TextBox measureNewText(HWND canvas, const char* text, int length, int lines) {
  const EditingState& s = editingOf(canvas);
  GdiObjectHolder font(createTextFont(s.textFace, s.textSize, s.textStyle, 0));
  HDC dc = GetDC(canvas);
  if (!dc)
    return {0, 0};
  TextBox box{};
  {
    SavedDC saved(dc);
    setHundredPercentMapping(dc, s.view);
    SelectedObject selected(dc, font.get());
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    box.lineHeight = metrics.tmHeight;
    box.width = measureText(dc, scratchText(text, length, lines).data()).width;
  }
  ReleaseDC(canvas, dc);
  return box;
}

void placeText(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  // Where the press was, whatever the pointer does while the dialog is open.
  Point16 at{c.gesture.pointerX, c.gesture.pointerY};
  std::optional<NewText> text = runTextEntryDialog(canvas);
  if (!text || text->bytes.empty())
    return; // cancelled, or no character: no object
  TextBox box = measureNewText(canvas, text->bytes.c_str(), text->length(), text->lines);
  int left = at.x, top = at.y - box.lineHeight;
  const DrawObject* tail = c.s.document.drawingTail;
  createObject(canvas, left, top, left + box.width, top + text->lines * box.lineHeight, text->lines,
               nullptr, text->length(), text->bytes.c_str());
  if (c.s.document.drawingTail != tail)
    c.s.document.isDirty = 1;
}
