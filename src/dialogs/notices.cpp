/*
 * Shows the program's memory notices in message boxes titled with the program name; the undo
 * question appears only when the snapshot fails.
 */
#include "dialogs/notices.h"

#include "model/undo_snapshot.h"
#include "platform/message_box.h"
#include "resources/program_name.h"

void reportOutOfMemory(HWND owner) {
  MessageBox(owner, "Out of Memory", PROGRAM_NAME, MB_ICONEXCLAMATION);
}

bool takeUndoSnapshotOrAsk(HWND owner, Document& doc) {
  if (takeUndoSnapshot(doc))
    return true;
  return MessageBox(owner, "Insufficient Memory for Undo, make changes anyway?", PROGRAM_NAME,
                    MB_YESNO | MB_ICONQUESTION) == IDYES;
}
