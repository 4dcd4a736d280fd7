/*
 * Builds a column of buttons whose control id is their tool number, and handles their painting and
 * clicks. A left press makes that tool current for one object; a right press also keeps it, and a
 * double click keeps the current tool. Each face is worked out on every paint from editorState's
 * current tool and one-shot flag, so changing either only needs the affected buttons invalidated.
 */
#include "shell/tool_palette.h"

#include "platform/gdi.h"
#include "platform/gdi_raii.h"
#include "platform/user.h"
#include "resources/bitmap_loader.h"
#include "shell/clear_selection.h"
#include "shell/editor_state.h"

namespace {

// Rows are tool numbers, columns faces: plain, current for one object, kept. The pointer's row
// repeats "PTR_D", so keeping it shows no change.
constexpr const char* TOOL_BITMAPS[TOOL_COUNT][3] = {
    {"PTR", "PTR_D", "PTR_D"},           {"ABC", "ABC_D", "ABC_DD"},
    {"LINE", "LINE_D", "LINE_DD"},       {"BOX", "BOX_D", "BOX_DD"},
    {"CRVBOX", "CRVBOX_D", "CRVBOX_DD"}, {"ELLIPSE", "ELLIPSE_D", "ELLIPSE_DD"},
    {"CURVE", "CURVE_D", "CURVE_DD"},    {"SLICE", "SLICE_D", "SLICE_DD"},
    {"PIE", "PIE_D", "PIE_DD"},          {"POLY", "POLY_D", "POLY_DD"},
    {"UNPOLY", "UNPOLY_D", "UNPOLY_DD"}, {"SPLINE", "SPLINE_D", "SPLINE_DD"},
};

// The bitmap is loaded for every paint and deleted after it; nothing is cached.
void paintButton(HWND button) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(button, &paint);
  GdiObjectHolder bitmap(loadBitmapResource(toolButtonBitmap(GetDlgCtrlID(button))));
  // Without a bitmap nothing is drawn, but EndPaint still validates the button.
  if (HDC memory = bitmap ? CreateCompatibleDC(dc) : nullptr) {
    {
      SelectedObject selected(memory, bitmap.get());
      BitBlt(dc, 0, 0, TOOL_BUTTON_SIZE, TOOL_BUTTON_SIZE, memory, 0, 0, SRCCOPY);
    }
    DeleteDC(memory);
  }
  EndPaint(button, &paint);
}

void chooseTool(HWND button) {
  EditorState& s = editorState;
  // The selection is cleared even when the check below leaves the tool unchanged.
  if (selectionExists())
    clearSelection();
  if (s.mouseState != IDLE) // a gesture is under way on the canvas
    return;
  const int oldTool = s.currentTool;
  // The control id is the tool number, as createToolPalette sets it.
  s.currentTool = static_cast<int16_t>(GetDlgCtrlID(button));
  // The bitmap covers the whole button: no erasing.
  InvalidateRect(s.paletteButtons[oldTool], nullptr, FALSE);
  InvalidateRect(button, nullptr, FALSE);
  s.toolCursor = s.canvasCursor = s.currentTool == 0 ? s.arrowCursor : s.crossCursor;
  SetCursor(s.canvasCursor);
  s.toolOneShot = 1;
}

void keepTool() {
  EditorState& s = editorState;
  if (s.mouseState != IDLE)
    return;
  // Only the current button is repainted, now showing its kept face.
  s.toolOneShot = 0;
  InvalidateRect(s.paletteButtons[s.currentTool], nullptr, FALSE);
}

} // namespace

const char* toolButtonBitmap(int tool) {
  if (tool < 0 || tool >= TOOL_COUNT)
    return nullptr;
  const EditorState& s = editorState;
  if (tool != s.currentTool)
    return TOOL_BITMAPS[tool][0];
  // Example: tool 3 current and one-shot gives "BOX_D"; kept gives "BOX_DD".
  return TOOL_BITMAPS[tool][s.toolOneShot ? 1 : 2];
}

LRESULT CALLBACK CHILDWNDPROC(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT:
    paintButton(button);
    return 0;
  case WM_LBUTTONDOWN:
    chooseTool(button);
    return 0;
  case WM_LBUTTONDBLCLK:
    keepTool();
    return 0;
  case WM_RBUTTONDOWN:
    // Chooses the tool as a left press does, so that keepTool then keeps it.
    SendMessage(button, WM_LBUTTONDOWN, 0, 0);
    keepTool();
    return 0;
  case WM_MOUSEMOVE:
  case WM_LBUTTONUP:
    SetCursor(editorState.canvasCursor);
    return 0;
  default:
    return DefWindowProc(button, message, wParam, lParam);
  }
}

void createToolPalette(HWND frame, HINSTANCE instance) {
  // Button i gets control id i and sits TOOL_BUTTON_SIZE*i pixels down.
  for (int i = 0; i < TOOL_COUNT; ++i)
    editorState.paletteButtons[i] =
        CreateWindow("QUILCHILD", "", WS_CHILD | WS_VISIBLE, 0, TOOL_BUTTON_SIZE * i,
                     TOOL_BUTTON_SIZE, TOOL_BUTTON_SIZE, frame, i, instance, nullptr);
}
