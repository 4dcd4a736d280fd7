/*
 * Runs New, Open, Save and Save As on editorState.document, and loads the file named on the
 * command line. Each load or save shows its result's messages, then changes the drawing's name,
 * path, dirty flag and recovery copy only when that step succeeded. Save with no file path of its
 * own goes through Save As. fileCommand routes the four menu ids, and tickDrawingSettings and
 * showNewDrawing bring the menu ticks and the canvas in line with a drawing that was just loaded.
 */
#include "shell/file_commands.h"

#include <string>

#include "dialogs/file_open_dialog.h"
#include "dialogs/file_save_dialog.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "persist/drawing_file.h"
#include "persist/file_error.h"
#include "persist/folder_listing.h"
#include "platform/cursor.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"
#include "shell/editor_state.h"
#include "shell/recovery.h"
#include "shell/wait_cursor.h"

namespace {

constexpr char DRAWING_PATTERN[] = "*.qlr";
constexpr char DRAWING_EXTENSION[] = ".qlr";

// Shows each message that fileMessages draws from a load or save result in its own modal box, one
// after another. A result with no messages shows nothing.
template <typename Result> void showFileMessages(HWND owner, const Result& result) {
  for (const std::string& text : fileMessages(result))
    MessageBox(owner, text.c_str(), PROGRAM_NAME, MB_OK | MB_ICONEXCLAMATION);
}

// Anything but IDYES counts as no.
bool askYesNo(HWND owner, const std::string& question) {
  return MessageBox(owner, question.c_str(), PROGRAM_NAME, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Lays the canvas out for a drawing that replaced the old one and repaints.
void showNewDrawing(HWND frame) {
  RECT client;
  GetClientRect(frame, &client);
  // The frame's own client size is sent back as WM_SIZE, so the layout picks up the loaded
  // drawing's size and scroll ranges.
  SendMessage(frame, WM_SIZE, 0, MAKELPARAM(client.right + 1, client.bottom + 1));
  InvalidateRect(editorState.canvasWindow, nullptr, TRUE);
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
  std::string given = commandLine;
  // A long command line titles the drawing by its file part, e.g. a path past FILE_NAME_MAX that
  // ends in "plan.qlr" becomes "plan.qlr".
  doc.fileName = given.size() <= size_t(FILE_NAME_MAX) ? given : fileNamePart(given);
  // Cleared before loading, so a failed load leaves no file of its own and Save goes through Save
  // As.
  doc.filePath.clear();
  std::string path = absolutePath(given);
  // When absolutePath gives nothing, the text is loaded as given.
  LoadResult result = loadDrawing(doc, path.empty() ? given.c_str() : path.c_str());
  result.fileName = doc.fileName;
  showFileMessages(frame, result);
  if (!result.ok())
    return;
  // Stored only after success. It may be empty when absolutePath failed, and Save then asks where
  // to write.
  doc.filePath = path;
  tickDrawingSettings();
  SetWindowText(frame, doc.fileName.c_str());
}

std::string proposedSaveName() {
  const Document& doc = editorState.document;
  if (doc.filePath.empty())
    return doc.fileName;
  // E.g. a path in the current folder offers just its file name, and a path in another folder
  // offers the whole path.
  if (folderPart(doc.filePath) == currentFolder())
    return fileNamePart(doc.filePath);
  return doc.filePath;
}

bool saveAsCommand(HWND frame) {
  // Kept for the whole call, the dialogs included.
  WaitCursor wait;
  Document& doc = editorState.document;
  ChosenFile chosen;
  if (!chooseSaveFile(frame, proposedSaveName(), DRAWING_EXTENSION, chosen))
    return false;
  // The question comes only when the Save dialog reports that the file existed. Answering no
  // writes nothing and returns false.
  if (chosen.existed &&
      !askYesNo(frame, formatFileMessage(MSG_REPLACE_EXISTING, chosen.name.c_str())))
    return false;
  SaveResult result = saveDrawing(doc, chosen.path.c_str());
  result.fileName = chosen.name;
  showFileMessages(frame, result);
  if (!result.ok())
    return false; // the drawing keeps its old name and file, and stays unsaved
  doc.fileName = chosen.name;
  doc.filePath = chosen.path;
  SetWindowText(frame, doc.fileName.c_str());
  doc.isDirty = 0;
  discardRecoveryCopy();
  return true;
}

bool saveCommand(HWND frame) {
  Document& doc = editorState.document;
  // Without a list head there is no drawing: nothing is written and false is returned.
  if (!doc.drawingHead)
    return false;
  // A drawing never loaded or saved under its name has no file that is its
  // own: a file of that name may be anybody's.
  if (doc.filePath.empty())
    return saveAsCommand(frame);
  WaitCursor wait;
  SaveResult result = saveDrawing(doc, doc.filePath.c_str());
  result.fileName = doc.fileName;
  showFileMessages(frame, result);
  if (!result.ok())
    return false;
  doc.isDirty = 0;
  discardRecoveryCopy();
  return true;
}

bool newCommand(HWND frame) {
  EditorState& s = editorState;
  Document& doc = s.document;
  if (!doc.drawingHead)
    return false;
  // A drawing without changes is erased without asking.
  if (doc.isDirty && !askYesNo(frame, "Erase Current Drawing ?"))
    return false;
  discardUndo(doc);
  // Frees the chain along NEXT links from the first object after the head. The head stays as the
  // list's anchor, so the tail points back to it and the list reads as empty.
  freeObjects(doc.drawingHead->next, Links::NEXT);
  doc.drawingHead->next = nullptr;
  doc.drawingTail = doc.drawingHead;
  // The selected objects were among those freed.
  doc.selectionHead = doc.selectionTail = nullptr;
  doc.fileName = UNTITLED_FILE_NAME;
  doc.filePath.clear();
  SetWindowText(frame, doc.fileName.c_str());
  InvalidateRect(s.canvasWindow, nullptr, TRUE);
  // The empty drawing counts as unchanged.
  doc.isDirty = 0;
  discardRecoveryCopy();
  s.mouseState = IDLE;
  return true;
}

bool openCommand(HWND frame) {
  WaitCursor wait;
  EditorState& s = editorState;
  Document& doc = s.document;
  if (!doc.drawingHead)
    return false;
  // The question comes only when the drawing has objects and changes. E.g. after every object was
  // deleted, isDirty is 1 but drawingHead->next is null, so Open goes on without asking.
  if (doc.drawingHead->next && doc.isDirty && !askYesNo(frame, "Replace Current Drawing ?"))
    return false;
  ChosenFile chosen;
  if (!chooseOpenFile(frame, DRAWING_PATTERN, DRAWING_EXTENSION, chosen))
    return false;
  // Nothing of the old drawing goes (its changes, its undo snapshot) until
  // the new one is in.
  LoadResult result = loadDrawing(doc, chosen.path.c_str());
  result.fileName = chosen.name;
  showFileMessages(frame, result);
  if (!result.ok())
    return false;
  doc.fileName = chosen.name;
  doc.filePath = chosen.path;
  doc.isDirty = 0;
  discardRecoveryCopy();
  s.mouseState = IDLE;
  tickDrawingSettings();
  SetWindowText(frame, doc.fileName.c_str());
  // Lays the canvas out for the new drawing's size and repaints it all.
  showNewDrawing(frame);
  return true;
}

// Returns true for each of its four ids whatever the command did: the command's own result is
// dropped, so the frame learns only that the command was handled.
bool fileCommand(HWND frame, unsigned command) {
  switch (command) {
  case CMD_NEW:
    newCommand(frame);
    return true;
  case CMD_OPEN:
    openCommand(frame);
    return true;
  case CMD_SAVE:
    saveCommand(frame);
    return true;
  case CMD_SAVE_AS:
    saveAsCommand(frame);
    return true;
  default:
    return false;
  }
}
