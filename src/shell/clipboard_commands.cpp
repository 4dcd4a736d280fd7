/*
 * Runs Cut, Copy, Paste and Show Clipboard on the document in editorState. Copy and Cut hand the
 * selection chain to copyToClipboard through putOnClipboard, which turns each failure status into
 * a message box. Cut deletes only after that copy succeeds. Paste first checks that the clipboard
 * offers a drawing; pasteIntoDrawing then drops the undo snapshot, erases the old marks and
 * pastes, and the caller repaints the pasted area.
 */
#include "shell/clipboard_commands.h"

#include "canvas/canvas_dc.h"
#include "canvas/selection.h"
#include "clipboard/clipboard_exchange.h"
#include "clipboard/clipboard_viewer.h"
#include "dialogs/notices.h"
#include "model/arrange_commands.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/message_box.h"
#include "platform/user.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"
#include "shell/canvas_repaint.h"
#include "shell/editor_state.h"
#include "shell/frame_window.h"

bool putOnClipboard(HWND window, HWND owner, const DrawObject* first, bool followSelection) {
  switch (copyToClipboard(window, first, followSelection)) {
  case CopyStatus::Ok:
    return true;
  case CopyStatus::OutOfMemory:
    MessageBox(owner, "Not Enough Memory", PROGRAM_NAME, MB_ICONEXCLAMATION | MB_OK);
    return false;
  case CopyStatus::ClipboardBusy:
    MessageBox(owner, "The clipboard is in use by another program", PROGRAM_NAME,
               MB_ICONEXCLAMATION | MB_OK);
    return false;
  }
  // Reached only for a status outside the three handled above.
  return false;
}

namespace {

// False, after telling the user, when the selection could not be put on the
// clipboard.
bool copySelection(HWND window, HWND owner) {
  return putOnClipboard(window, owner, editorState.document.selectionHead, true);
}

void cutCommand(HWND frame) {
  EditorState& s = editorState;
  // The canvas, when it exists, owns both the clipboard and any message box; otherwise the frame
  // does.
  HWND window = s.canvasWindow ? s.canvasWindow : frame;
  // The objects are deleted only once they are safe on the clipboard.
  if (!copySelection(window, window))
    return;
  s.document.isDirty = 1;
  discardUndo(s.document);
  // The bounds are taken before the delete, while the chain still exists.
  const RECT area = chainBounds(s.document.selectionHead);
  deleteSelection(s.document);
  repaintDrawingArea(area);
  // Nothing is selected after the delete.
  s.mouseState = IDLE;
}

void pasteCommand(HWND frame) {
  if (!clipboardOffersDrawing())
    return;
  // Repainted only on success: on failure pasteIntoDrawing has already invalidated the whole
  // canvas.
  const PasteResult result = pasteIntoDrawing(frame);
  if (result.status == PasteStatus::Ok)
    repaintDrawingArea(result.area);
}

} // namespace

PasteResult pasteIntoDrawing(HWND frame) {
  EditorState& s = editorState;
  discardUndo(s.document);
  s.document.isDirty = 1;
  // Drawing the marks again erases them; skipped when there is no canvas or no selection.
  if (s.canvasWindow && s.document.selectionHead)
    drawSelectionMarks(s.canvasWindow, s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  const PasteResult result = pasteFromClipboard(frame, s.document);
  if (result.status != PasteStatus::Ok) {
    // Only NothingRead is reported; other failures just repaint.
    if (result.status == PasteStatus::NothingRead)
      reportOutOfMemory(s.canvasWindow ? s.canvasWindow : frame);
    if (s.canvasWindow)
      InvalidateRect(s.canvasWindow, nullptr, TRUE); // the old marks are gone
  }
  // Run on every outcome, so the selection state matches whatever selection the paste left.
  updateSelectionState(s);
  return result;
}

bool clipboardCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_CUT:
    if (selectionExists())
      cutCommand(frame);
    return true;
  case CMD_COPY:
    // The result is unused: a failure has already been shown to the user.
    if (selectionExists())
      copySelection(frame, frame);
    return true;
  case CMD_PASTE:
    pasteCommand(frame);
    return true;
  case CMD_SHOW_CLIPBOARD:
    showClipboardViewer(appInstance);
    return true;
  default:
    return false;
  }
}
