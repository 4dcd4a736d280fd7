#include "shell/file_commands.h"

#include <string>

#include "persist/drawing_file.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"
#include "shell/editor_state.h"
#include "shell/recovery.h"

namespace {

template <typename Result> void showFileMessages(HWND owner, const Result& result) {
  for (const std::string& text : fileMessages(result))
    MessageBox(owner, text.c_str(), PROGRAM_NAME, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void tickDrawingSettings() {
  const DrawingSettings& settings = editorState.document.settings;
  CheckMenuItem(editorState.mainMenu, CMD_SHOW_GRID, settings.showGrid ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(editorState.mainMenu, CMD_SNAP_TO_GRID,
                settings.snapToGrid ? MF_CHECKED : MF_UNCHECKED);
}

void openStartupFile(HWND frame, const char* commandLine) {
  if (!commandLine || !*commandLine)
    return;
  Document& doc = editorState.document;
  doc.fileName = std::string(commandLine).substr(0, FILE_NAME_MAX);
  LoadResult result = loadDrawing(doc, doc.fileName.c_str());
  showFileMessages(frame, result);
  if (!result.ok())
    return;
  tickDrawingSettings();
  SetWindowText(frame, doc.fileName.c_str());
}

bool saveCommand(HWND frame) {
  Document& doc = editorState.document;
  if (!doc.drawingHead)
    return false;
  SaveResult result = saveDrawing(doc, doc.fileName.c_str());
  showFileMessages(frame, result);
  if (!result.ok())
    return false;
  doc.isDirty = 0;
  discardRecoveryCopy();
  return true;
}
