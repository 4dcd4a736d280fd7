/*
 * Handles the arrowhead, font face, style and size commands and the two mark-editing toggles.
 * Arrow and font commands first update the editor's menu fields, the values the menus show. With
 * no selection, that value becomes the default for new objects. Otherwise restyleSelection applies
 * it to the selection under an undo snapshot and repaints only the changed area. styleCommand
 * tries the arrow and toggle commands by number and then fontChoice, and returns false when
 * neither matches.
 */
#include "shell/style_commands.h"

#include <algorithm>

#include "canvas/canvas_dc.h"
#include "dialogs/notices.h"
#include "model/restyle.h"
#include "model/undo_snapshot.h"
#include "platform/user.h"
#include "render/text_font.h"
#include "render/view_mapping.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"

namespace {

// A restyling of the selection under the undo snapshot: the drawing changes
// and the changed area is repainted, or, when nothing changed, the snapshot
// goes again so that Undo stays greyed.
template <typename Restyle> void restyleSelection(HWND frame, Restyle restyle) {
  EditorState& s = editorState;
  // A false return leaves the drawing and isDirty untouched.
  if (!takeUndoSnapshotOrAsk(frame, s.document))
    return;
  RestyleResult result = restyle(s.document.selectionHead);
  // A restyle that changed nothing drops its fresh snapshot and leaves isDirty as it was.
  if (!result.changed) {
    discardUndo(s.document);
    return;
  }
  s.document.isDirty = 1;
  // The changed area is converted through the current view before it is invalidated.
  RECT client = toClientRect(s.view, result.area);
  InvalidateRect(s.canvasWindow, &client, TRUE);
}

void arrowCommand(HWND frame, UINT command) {
  EditorState& s = editorState;
  // Both and None set the flags outright, while Left and Right each flip one bit. For example,
  // flags of ARROW_LEFT followed by Right give both bits.
  switch (command) {
  case CMD_BOTH_ARROWS:
    s.menuArrowFlags = ARROW_LEFT | ARROW_RIGHT;
    break;
  case CMD_NO_ARROWS:
    s.menuArrowFlags = 0;
    break;
  case CMD_LEFT_ARROW:
    s.menuArrowFlags ^= ARROW_LEFT;
    break;
  // Of styleCommand's cases, only CMD_RIGHT_ARROW reaches this branch.
  default:
    s.menuArrowFlags ^= ARROW_RIGHT;
    break;
  }
  // With no selection, the new flags become the default for new lines and nothing is restyled.
  if (!selectionExists()) {
    s.defaultArrowFlags = s.menuArrowFlags;
    return;
  }
  restyleSelection(frame, [&](DrawObject* first) {
    return applyArrows(first, KEEP_ARROW_FIELD, s.menuArrowFlags);
  });
}

enum class FontPart { FACE, STYLE, SIZE };

// Which part of the font `command` chooses, and the value; false for others.
bool fontChoice(UINT command, FontPart* part, int* value) {
  // Faces come in two ranges, FACE_COURIER to FACE_WINGDINGS and FACE_ROMAN to FACE_SCRIPT. Faces
  // and styles keep the command number as their value. A size's value is its offset from
  // CMD_SIZE_BASE, accepted only when FONT_SIZES lists it; for example, CMD_SIZE_BASE + 12 yields
  // 12 if 12 is listed.
  if ((command >= UINT(FACE_COURIER) && command <= UINT(FACE_WINGDINGS)) ||
      (command >= UINT(FACE_ROMAN) && command <= UINT(FACE_SCRIPT)))
    *part = FontPart::FACE, *value = int(command);
  else if (command >= CMD_STYLE_FIRST && command <= CMD_STYLE_LAST)
    *part = FontPart::STYLE, *value = int(command);
  else if (command > CMD_SIZE_BASE &&
           std::ranges::find(FONT_SIZES, int(command - CMD_SIZE_BASE)) != std::end(FONT_SIZES))
    *part = FontPart::SIZE, *value = int(command - CMD_SIZE_BASE);
  else
    return false;
  return true;
}

void fontCommand(HWND frame, FontPart part, int value) {
  EditorState& s = editorState;
  // shown refers to whichever menu field the part names, so assigning to it updates that field.
  int16_t& shown = part == FontPart::FACE    ? s.menuTextFace
                   : part == FontPart::STYLE ? s.menuTextStyle
                                             : s.menuTextSize;
  // Choosing the value already shown changes nothing, not even the default.
  if (value == shown)
    return;
  shown = static_cast<int16_t>(value);
  // With no selection, the matching default for new text takes the value.
  if (!selectionExists()) {
    (part == FontPart::FACE    ? s.textFace
     : part == FontPart::STYLE ? s.textStyle
                               : s.textSize) = shown;
    return;
  }
  // Only the chosen part carries its value; the other two are passed as 0.
  const int face = part == FontPart::FACE ? value : 0;
  const int height = part == FontPart::SIZE ? value : 0;
  const int style = part == FontPart::STYLE ? value : 0;
  HWND canvas = s.canvasWindow;
  restyleSelection(frame, [&](DrawObject* first) {
    // fitTextBounds against the canvas is handed to applyTextAttributes as the per-text callback.
    return applyTextAttributes(first, face, height, style,
                               [canvas](DrawObject* text) { fitTextBounds(canvas, text); });
  });
}

// Switches vertex or arc-end editing: the first selected object's marks change
// style on screen at once.
void toggleMarkEditing(int16_t& flag, UINT command) {
  EditorState& s = editorState;
  // Only the selection's head is redrawn, and only when a selection exists; the flag and its tick
  // change either way.
  const DrawObject* first = selectionExists() ? s.document.selectionHead : nullptr;
  if (first)
    drawSelectionMarks(s.canvasWindow, first, MarkScope::ONE_OBJECT);
  flag = !flag;
  CheckMenuItem(s.mainMenu, command, flag ? MF_CHECKED : MF_UNCHECKED);
  if (first)
    drawSelectionMarks(s.canvasWindow, first, MarkScope::ONE_OBJECT);
}

} // namespace

bool styleCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_LEFT_ARROW:
  case CMD_RIGHT_ARROW:
  case CMD_BOTH_ARROWS:
  case CMD_NO_ARROWS:
    arrowCommand(frame, command);
    return true;
  case CMD_EDIT_POLY:
    toggleMarkEditing(editorState.editPoly, command);
    return true;
  case CMD_EXTEND_CURVE:
    toggleMarkEditing(editorState.extendCurve, command);
    return true;
  default:
    break;
  }
  // Commands that are neither arrow nor toggle commands fall through to the font test.
  FontPart part;
  int value;
  if (!fontChoice(command, &part, &value))
    return false;
  fontCommand(frame, part, value);
  return true;
}
