/*
 * Shows the fixed out-of-memory notice, titled QUILLORA, over `owner`.
 */
#include "shell/out_of_memory.h"

#include "platform/message_box.h"

void reportOutOfMemory(HWND owner) {
  MessageBox(owner, "Out of Memory", "QUILLORA", MB_ICONEXCLAMATION);
}
