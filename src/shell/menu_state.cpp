/*
 * Sets each menu popup's items just before it opens, from the editor's state. The kind of a single
 * selected object decides the Edit and Convert items, and any selection or several selected
 * objects decide Arrange. The Pen, Font and Size popups first copy values into the editor's menu
 * fields: the attributes of the single selected line or text object, zeros when many objects are
 * selected, or else the defaults for new objects. They then tick from those fields. These are the
 * same fields that the style commands later compare against and change.
 */
#include "shell/menu_state.h"

#include "clipboard/clipboard_exchange.h"
#include "platform/menu.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"

namespace {

void enable(HMENU popup, UINT command, bool on) {
  EnableMenuItem(popup, command, on ? MF_ENABLED : MF_GRAYED);
}

void tick(HMENU popup, UINT command, bool on) {
  CheckMenuItem(popup, command, on ? MF_CHECKED : MF_UNCHECKED);
}

// The selected object when exactly one plain object is selected, else null.
const DrawObject* singleSelected() {
  // Only ONE_SELECTED counts, and the selection's head is then the only object.
  return editorState.mouseState == ONE_SELECTED ? editorState.document.selectionHead : nullptr;
}

bool singleOfKind(int kind) {
  const DrawObject* obj = singleSelected();
  return obj && obj->kind == kind;
}

void initFile(HMENU popup) { enable(popup, CMD_OPEN_LIBRARY, !editorState.document.libraryOpen); }

// Cut, Copy, Duplicate and Edit Description need any selection, while Edit Text needs exactly one
// ABC object.
void initEdit(HMENU popup) {
  const EditorState& s = editorState;
  const bool selected = selectionExists();
  enable(popup, CMD_UNDO, s.document.undoList != nullptr);
  enable(popup, CMD_PASTE, clipboardOffersDrawing());
  for (UINT command : {CMD_CUT, CMD_COPY, CMD_DUPLICATE, CMD_EDIT_DESCRIPTION})
    enable(popup, command, selected);
  enable(popup, CMD_INSERT_FROM_LIBRARY, s.document.libraryOpen != 0);
  enable(popup, CMD_EDIT_TEXT, singleOfKind(ABC));
}

void initConvert(HMENU popup) {
  // A POLY offers Closed to Open and an UNPOLY offers Open to Closed; either one can become a
  // spline.
  const bool poly = singleOfKind(POLY), unpoly = singleOfKind(UNPOLY);
  enable(popup, CMD_POLY_TO_SPLINE, poly || unpoly);
  enable(popup, CMD_OPEN_TO_CLOSED, unpoly);
  enable(popup, CMD_CLOSED_TO_OPEN, poly);
  enable(popup, CMD_SPLINE_TO_OPEN, singleOfKind(SPLINE));
}

void initArrange(HMENU popup) {
  const bool selected = selectionExists();
  // Every number from CMD_MOVE_FORWARD to CMD_ROTATE is set alike, so any item numbered in that
  // range follows the selection.
  for (UINT command = CMD_MOVE_FORWARD; command <= CMD_ROTATE; ++command)
    enable(popup, command, selected);
  // Group and Ungroup are both enabled only while several objects are selected.
  const bool many = editorState.mouseState == MANY_SELECTED;
  enable(popup, CMD_GROUP, many);
  enable(popup, CMD_UNGROUP, many);
}

void initPen(HMENU popup) {
  EditorState& s = editorState;
  // The Pen popup shows a single line's own arrow flags, none for a multiple selection, or else
  // the defaults.
  if (singleOfKind(LINE))
    s.menuArrowFlags = singleSelected()->arrowFlags;
  else if (s.mouseState == MANY_SELECTED)
    s.menuArrowFlags = 0;
  else
    s.menuArrowFlags = s.defaultArrowFlags;
  tick(popup, CMD_LEFT_ARROW, s.menuArrowFlags & ARROW_LEFT);
  tick(popup, CMD_RIGHT_ARROW, s.menuArrowFlags & ARROW_RIGHT);
  // Both Arrows and No Arrows are never ticked, because the Left and Right ticks already show what
  // they set.
  tick(popup, CMD_BOTH_ARROWS, false);
  tick(popup, CMD_NO_ARROWS, false);
}

void initFont(HMENU popup) {
  EditorState& s = editorState;
  if (singleOfKind(ABC)) {
    s.menuTextStyle = singleSelected()->textStyle;
    s.menuTextFace = singleSelected()->textFace;
  } else if (s.mouseState == MANY_SELECTED) {
    // A multiple selection clears the style, face and size together, so the Size popup's field is
    // zero here as well.
    s.menuTextStyle = s.menuTextFace = s.menuTextSize = 0;
  } else {
    s.menuTextStyle = s.textStyle;
    s.menuTextFace = s.textFace;
  }
  // Faces and styles are stored as their command numbers, so a tick is a plain equality, and 0
  // ticks nothing.
  for (UINT command = CMD_FACE_FIRST; command <= CMD_FACE_LAST; ++command)
    tick(popup, command, command == UINT(s.menuTextFace));
  for (UINT command = CMD_STYLE_FIRST; command <= CMD_STYLE_LAST; ++command)
    tick(popup, command, command == UINT(s.menuTextStyle));
}

void initSize(HMENU popup) {
  EditorState& s = editorState;
  if (singleOfKind(ABC))
    s.menuTextSize = singleSelected()->textSize;
  else if (s.mouseState == MANY_SELECTED)
    s.menuTextSize = 0;
  else
    s.menuTextSize = s.textSize;
  // Size items are numbered CMD_SIZE_BASE plus the size, so a size of 12 ticks CMD_SIZE_BASE + 12.
  for (int size : FONT_SIZES)
    tick(popup, CMD_SIZE_BASE + size, size == s.menuTextSize);
}

} // namespace

void initMenuPopup(HMENU popup, int position) {
  switch (position) {
  case POPUP_FILE:
    initFile(popup);
    break;
  case POPUP_EDIT:
    initEdit(popup);
    break;
  case POPUP_CONVERT:
    initConvert(popup);
    break;
  case POPUP_ARRANGE:
    initArrange(popup);
    break;
  case POPUP_PEN:
    initPen(popup);
    break;
  case POPUP_FONT:
    initFont(popup);
    break;
  case POPUP_SIZE:
    initSize(popup);
    break;
  default: // Layout's and Help's items keep what their commands set
    break;
  }
}
