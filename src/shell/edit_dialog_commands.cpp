#include "shell/edit_dialog_commands.h"

#include <algorithm>

#include "dialogs/dimension_dialog.h"
#include "dialogs/notices.h"
#include "dialogs/text_edit_dialog.h"
#include "model/object_list.h"
#include "platform/user.h"
#include "render/view_mapping.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"
#include "shell/frame_layout.h"

namespace {

// A new drawing size changes the scroll ranges and may change the canvas: the
// frame lays out again (showing or hiding a scroll bar brings the real client
// size in turn).
void drawingSizeCommand(HWND frame) {
  EditorState& s = editorState;
  if (!runDimensionDialog(frame, s.document.settings))
    return;
  s.document.isDirty = 1;
  SendMessage(frame, WM_SIZE, 0,
              MAKELPARAM(s.view.canvasWidth + PALETTE_WIDTH, s.view.canvasHeight));
}

// The editor works on one text object; the menu offers it only then, and the
// canvas asks for it only then.
bool oneTextSelected() {
  const EditorState& s = editorState;
  return s.mouseState == ONE_SELECTED && s.document.selectionHead &&
         s.document.selectionHead->kind == ABC;
}

void editTextCommand(HWND frame) {
  EditorState& s = editorState;
  if (!oneTextSelected() || !takeUndoSnapshotOrAsk(frame, s.document))
    return;
  s.document.isDirty = 1;
  RECT before = chainBounds(s.document.selectionHead);
  runTextEditDialog(frame, s.document, s.textEditMode);
  RECT after = chainBounds(s.document.selectionHead);
  RECT area = {std::min(before.left, after.left), std::min(before.top, after.top),
               std::max(before.right, after.right), std::max(before.bottom, after.bottom)};
  RECT client = toClientRect(s.view, area);
  InvalidateRect(s.canvasWindow, &client, TRUE);
}

// A description is not drawn: nothing to repaint.
void editDescriptionCommand(HWND frame) {
  EditorState& s = editorState;
  if (!selectionExists() || !s.document.selectionHead || !takeUndoSnapshotOrAsk(frame, s.document))
    return;
  s.document.isDirty = 1;
  s.textEditMode = EDIT_DESCRIPTION_MODE;
  runTextEditDialog(frame, s.document, s.textEditMode);
  s.textEditMode = EDIT_TEXT_MODE;
}

} // namespace

bool editDialogCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_DRAWING_SIZE:
    drawingSizeCommand(frame);
    return true;
  case CMD_EDIT_TEXT:
    editTextCommand(frame);
    return true;
  case CMD_EDIT_DESCRIPTION:
    editDescriptionCommand(frame);
    return true;
  default:
    return false;
  }
}
