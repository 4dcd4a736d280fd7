#include "dialogs/notices.h"

#include "model/undo_snapshot.h"
#include "platform/message_box.h"

void reportOutOfMemory(HWND owner) {
  MessageBox(owner, "Out of Memory", "QUILLORA", MB_ICONEXCLAMATION);
}

bool takeUndoSnapshotOrAsk(HWND owner, Document& doc) {
  if (takeUndoSnapshot(doc))
    return true;
  return MessageBox(owner, "Insufficient Memory for Undo, make changes anyway?", "QUILLORA",
                    MB_YESNO | MB_ICONQUESTION) == IDYES;
}
