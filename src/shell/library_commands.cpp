#include "shell/library_commands.h"

#include <string>

#include "canvas/canvas_dc.h"
#include "canvas/selection.h"
#include "clipboard/clipboard_exchange.h"
#include "clipboard/library_window.h"
#include "dialogs/file_open_dialog.h"
#include "dialogs/notices.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "persist/drawing_file.h"
#include "persist/file_error.h"
#include "platform/message_box.h"
#include "platform/user.h"
#include "render/view_mapping.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"
#include "shell/canvas_repaint.h"
#include "shell/clipboard_commands.h"
#include "shell/editor_state.h"
#include "shell/frame_window.h"
#include "shell/wait_cursor.h"

namespace {

// An inserted object lands this many drawing units right of and below the
// view's top-left corner, give or take a grid step.
constexpr int kInsertOffset = 40;

// How far an object whose left (or top) edge is at `edge` moves toward
// `target`: in whole steps of `grid`, what is left over dropped (toward zero).
int insertPlacementStep(int target, int edge, int grid) {
  if (grid <= 0)
    grid = 1;
  return (target - edge) / grid * grid;
}

void showMessage(HWND owner, const std::string& text) {
  MessageBox(owner, text.c_str(), PROGRAM_NAME, MB_OK | MB_ICONEXCLAMATION);
}

// Reads a file chosen in the Open dialog into a list of its own and shows it in
// the library window. The drawing, its name and its settings stay as they are.
void openAsLibrary(HWND frame) {
  WaitCursor wait;
  Document& doc = editorState.document;
  DrawObject* list = newObject(LIST_HEAD, 0);
  if (!list) {
    reportOutOfMemory(frame);
    return;
  }
  ChosenFile chosen;
  if (!chooseOpenFile(frame, "*.qlr", ".qlr", chosen)) {
    freeObject(list);
    return;
  }
  LoadResult result = readDrawingFile(list, chosen.path.c_str());
  result.fileName = chosen.name;
  for (const std::string& text : fileMessages(result))
    showMessage(frame, text);
  if (!result.ok()) {
    freeObjects(list, Links::NEXT);
    return;
  }
  // The window needs an object to show and to count.
  if (!list->next) {
    showMessage(frame, formatFileMessage(MSG_EMPTY_LIBRARY, chosen.name.c_str()));
    freeObject(list);
    return;
  }
  if (!openLibraryWindow(frame, appInstance, doc, list))
    reportOutOfMemory(frame);
}

void insertFromLibrary(HWND frame) {
  EditorState& s = editorState;
  Document& doc = s.document;
  if (!doc.libraryOpen || !doc.libraryCurrent)
    return;
  // Nothing changes when the object did not reach the clipboard: pasting then
  // would insert whatever the clipboard held before.
  if (!putOnClipboard(frame, frame, doc.libraryCurrent, false))
    return;
  if (pasteIntoDrawing(frame).status != PasteStatus::Ok)
    return;
  const POINT view = toDrawingPoint(s.view, 0, 0);
  const RECT b = normalRect(doc.selectionHead->bounds);
  moveObjects(doc.selectionHead,
              insertPlacementStep(view.x + kInsertOffset, b.left, doc.settings.minorGridX),
              insertPlacementStep(view.y + kInsertOffset, b.top, doc.settings.minorGridY));
  repaintSelection();
}

} // namespace

bool libraryCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_OPEN_LIBRARY:
    if (!editorState.document.libraryOpen)
      openAsLibrary(frame);
    return true;
  case CMD_INSERT_FROM_LIBRARY:
    insertFromLibrary(frame);
    return true;
  default:
    return false;
  }
}
