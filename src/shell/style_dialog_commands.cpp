#include "shell/style_dialog_commands.h"

#include "dialogs/arrow_style_dialog.h"
#include "dialogs/fill_dialog.h"
#include "dialogs/line_style_dialog.h"
#include "dialogs/notices.h"
#include "model/undo_snapshot.h"
#include "platform/user.h"
#include "render/view_mapping.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"

bool styleDialogCommand(HWND frame, UINT command) {
  if (command != CMD_LINE_STYLE && command != CMD_FILL && command != CMD_ARROW_STYLE)
    return false;
  EditorState& s = editorState;
  // The snapshot comes first: a user who will not go on without one sees no dialog.
  if (selectionExists(s) && !takeUndoSnapshotOrAsk(frame, s.document))
    return true;
  StyleChange change = command == CMD_FILL          ? runFillDialog(frame, s)
                       : command == CMD_ARROW_STYLE ? runArrowStyleDialog(frame, s)
                                                    : runLineStyleDialog(frame, s);
  if (!change.changed) {
    // Cancelled, nothing changed or only the defaults set: Undo has nothing to
    // give back, whatever snapshot there was.
    discardUndo(s.document);
    return true;
  }
  s.document.isDirty = 1;
  RECT client = toClientRect(s.view, change.area);
  InvalidateRect(s.canvasWindow, &client, TRUE);
  return true;
}
