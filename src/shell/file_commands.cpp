#include "shell/file_commands.h"

#include <cstring>

#include "persist/drawing_file.h"
#include "platform/window.h"
#include "shell/editor_state.h"

void openStartupFile(HWND frame, const char* commandLine) {
  if (!commandLine || !*commandLine)
    return;
  EditorState& s = editorState;
  std::strncpy(s.fileName, commandLine, FILE_NAME_MAX);
  s.fileName[FILE_NAME_MAX] = '\0';
  if (DrawObject* last = loadDrawing(frame, s.drawingHead, s.fileName, false, true)) {
    s.drawingTail = last;
    SetWindowText(frame, s.fileName);
  }
}

bool saveCommand(HWND frame) {
  EditorState& s = editorState;
  if (!s.drawingHead)
    return false;
  if (!saveDrawing(frame, s.drawingHead->next, s.fileName, false))
    return false;
  s.isDirty = 0;
  return true;
}
