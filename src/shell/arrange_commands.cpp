#include "shell/arrange_commands.h"

#include <algorithm>
#include <cstdio>

#include "canvas/canvas_dc.h"
#include "canvas/selection.h"
#include "dialogs/notices.h"
#include "model/arrange_commands.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/message_box.h"
#include "platform/user.h"
#include "render/text_font.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"
#include "shell/canvas_repaint.h"
#include "shell/editor_state.h"

namespace {

// The selection's marks, drawn straight onto the canvas: drawing them again
// erases them.
void drawMarksOf(const DrawObject* first, MarkScope scope) {
  if (editorState.canvasWindow)
    drawSelectionMarks(editorState.canvasWindow, first, scope);
}

// The commands that cannot be exchanged back by Undo: the snapshot goes first.
void beginUndoableChange() {
  discardUndo(editorState.document);
  editorState.document.isDirty = 1;
}

void orderCommand(UINT command) {
  Document& doc = editorState.document;
  beginUndoableChange();
  if (command == CMD_MOVE_FORWARD || command == CMD_MOVE_TO_FRONT)
    bringForward(doc, command == CMD_MOVE_TO_FRONT);
  else
    sendBackward(doc, command == CMD_MOVE_TO_BACK);
  repaintSelection();
}

void flipCommand(UINT command) {
  beginUndoableChange();
  (command == CMD_FLIP_HORIZ ? flipHorizontal : flipVertical)(editorState.document.selectionHead);
  repaintSelection();
}

void rotateCommand(HWND frame) {
  EditorState& s = editorState;
  if (!takeUndoSnapshotOrAsk(frame, s.document))
    return;
  s.document.isDirty = 1;
  RECT before = chainBounds(s.document.selectionHead);
  HWND canvas = s.canvasWindow;
  rotateQuarter(s.document.selectionHead,
                [canvas](DrawObject* text) { fitTextBounds(canvas, text); });
  RECT after = chainBounds(s.document.selectionHead);
  repaintDrawingArea({std::min(before.left, after.left), std::min(before.top, after.top),
                      std::max(before.right, after.right), std::max(before.bottom, after.bottom)});
}

void groupCommand(HWND frame) {
  EditorState& s = editorState;
  if (groupWouldNestTooDeeply(s.document)) { // refused before anything changes
    MessageBox(frame, groupTooDeepMessage().c_str(), PROGRAM_NAME, MB_ICONEXCLAMATION);
    return;
  }
  discardUndo(s.document);
  drawMarksOf(s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  // The members are drawn in selection order from now on, which may put them
  // in a new order among themselves and the objects between them.
  RECT area = chainBounds(s.document.selectionHead);
  GroupOutcome outcome = groupSelection(s.document);
  if (outcome != GroupOutcome::GROUPED) { // nothing changed: the marks come back
    drawMarksOf(s.document.selectionHead, MarkScope::WHOLE_CHAIN);
    if (outcome == GroupOutcome::NO_MEMORY)
      reportOutOfMemory(frame);
    return;
  }
  s.document.isDirty = 1;
  s.mouseState = MANY_SELECTED;
  repaintDrawingArea(area);
  drawMarksOf(s.document.selectionHead, MarkScope::ONE_OBJECT);
}

void ungroupCommand() {
  EditorState& s = editorState;
  beginUndoableChange();
  drawMarksOf(s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  ungroupSelection(s.document); // the members keep the group's place and order
  s.mouseState = MANY_SELECTED;
  drawMarksOf(s.document.selectionHead, MarkScope::WHOLE_CHAIN);
}

Conversion conversionOf(UINT command) {
  switch (command) {
  case CMD_POLY_TO_SPLINE:
    return Conversion::POLY_TO_SPLINE;
  case CMD_OPEN_TO_CLOSED:
    return Conversion::OPEN_TO_CLOSED;
  case CMD_CLOSED_TO_OPEN:
    return Conversion::CLOSED_TO_OPEN;
  default:
    return Conversion::SPLINE_TO_OPEN;
  }
}

void convertCommand(HWND frame, UINT command) {
  EditorState& s = editorState;
  DrawObject* obj = s.document.selectionHead;
  Conversion conversion = conversionOf(command);
  if (s.mouseState != ONE_SELECTED || !canConvert(obj, conversion))
    return;
  if (!takeUndoSnapshotOrAsk(frame, s.document))
    return;
  s.document.isDirty = 1;
  convertObject(obj, conversion);
  repaintSelection(); // the points stay: the same area
}

void duplicateCommand(HWND frame) {
  EditorState& s = editorState;
  s.document.isDirty = 1;
  if (s.duplicateMode != 2) { // not placing a duplicate: a fresh offset
    s.duplicateOffsetX = static_cast<int16_t>(2 * s.document.settings.minorGridX);
    s.duplicateOffsetY = static_cast<int16_t>(2 * s.document.settings.minorGridY);
    s.duplicateMode = 1;
  }
  drawMarksOf(s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  if (duplicateSelection(s.document, s.duplicateOffsetX, s.duplicateOffsetY)) {
    repaintSelection();
  } else { // nothing copied and nothing selected any more
    reportOutOfMemory(frame);
    if (s.canvasWindow)
      InvalidateRect(s.canvasWindow, nullptr, TRUE);
  }
  updateSelectionState(s);
}

} // namespace

std::string groupTooDeepMessage() {
  char text[96];
  std::snprintf(text, sizeof text, "Groups cannot be nested more than %d deep", MAX_GROUP_DEPTH);
  return text;
}

bool arrangeCommand(HWND frame, UINT command) {
  const EditorState& s = editorState;
  // Greyed items send no command; the same rules keep a command that comes
  // another way from working on a selection that is not there.
  const bool selected = selectionExists();
  const bool many = s.mouseState == MANY_SELECTED;
  switch (command) {
  case CMD_MOVE_FORWARD:
  case CMD_MOVE_BACKWARD:
  case CMD_MOVE_TO_FRONT:
  case CMD_MOVE_TO_BACK:
    if (selected)
      orderCommand(command);
    return true;
  case CMD_FLIP_HORIZ:
  case CMD_FLIP_VERT:
    if (selected)
      flipCommand(command);
    return true;
  case CMD_ROTATE:
    if (selected)
      rotateCommand(frame);
    return true;
  case CMD_GROUP:
    if (many)
      groupCommand(frame);
    return true;
  case CMD_UNGROUP:
    if (many)
      ungroupCommand();
    return true;
  case CMD_POLY_TO_SPLINE:
  case CMD_OPEN_TO_CLOSED:
  case CMD_CLOSED_TO_OPEN:
  case CMD_SPLINE_TO_OPEN:
    convertCommand(frame, command);
    return true;
  case CMD_DUPLICATE:
    if (selected)
      duplicateCommand(frame);
    return true;
  default:
    return false;
  }
}
