#include "dialogs/text_edit_dialog.h"

#include <cstring>
#include <string>

#include "dialogs/notices.h"
#include "dialogs/text_entry_dialog.h"
#include "model/object_list.h"
#include "platform/user.h"
#include "render/text_font.h"
#include "resources/text_edit_template.h"

namespace {

struct Edit {
  Document* doc;
  int mode;
};

// The object's text up to its NUL, never past its length.
std::string textOf(const DrawObject* obj) {
  const size_t length = obj->textLength;
  return std::string(obj->text(), strnlen(obj->text(), length));
}

// A new text record in place of the selected text object, with everything but
// the text and the measured right and bottom taken over: the colour and the
// pen and brush fields too, so that a red text stays red.
bool replaceText(HWND dialog, Document& doc, const NewText& text) {
  DrawObject* old = doc.selectionHead;
  DrawObject* obj = newObject(ABC, text.length());
  if (!obj)
    return false;
  if (old->desc && !setDescription(obj, old->desc)) {
    freeObject(obj); // the description is never dropped silently
    return false;
  }
  obj->bounds = old->bounds;
  obj->penStyle = old->penStyle;
  obj->penWidth = old->penWidth;
  obj->penColor = old->penColor;
  obj->brushStyle = old->brushStyle;
  obj->brushHatch = old->brushHatch;
  obj->brushColor = old->brushColor;
  obj->bkMode = old->bkMode;
  obj->textFace = old->textFace;
  obj->textSize = old->textSize;
  obj->textStyle = old->textStyle;
  obj->escapement = old->escapement;
  obj->lineCount = static_cast<int16_t>(text.lines);
  std::memcpy(obj->text(), text.bytes.c_str(), size_t(text.length()));
  fitTextBounds(dialog, obj);
  replaceInDrawing(doc, old, obj);
  obj->selNext = nullptr;
  doc.selectionHead = doc.selectionTail = obj;
  freeObject(old);
  return true;
}

void accept(HWND dialog, const Edit& edit) {
  NewText text;
  if (!readTextField(dialog, text))
    return; // too long for a record: the dialog stays
  bool done = edit.mode == EDIT_TEXT_MODE
                  ? replaceText(dialog, *edit.doc, text)
                  : setDescription(edit.doc->selectionHead, text.bytes.c_str());
  if (!done) {
    reportOutOfMemory(dialog);
    EndDialog(dialog, 0);
    return;
  }
  EndDialog(dialog, 1);
}

} // namespace

bool runTextEditDialog(HWND owner, Document& doc, int mode) {
  if (!doc.selectionHead || (mode == EDIT_TEXT_MODE && doc.selectionHead->kind != ABC))
    return false;
  Edit edit{&doc, mode};
  return DialogBoxParam(nullptr, "TextEdit", owner, TEXTEDITDLGPROC,
                        reinterpret_cast<LPARAM>(&edit)) == 1;
}

BOOL CALLBACK TEXTEDITDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG: {
    SetWindowUserData(dialog, lParam);
    const Edit& edit = *reinterpret_cast<const Edit*>(lParam);
    const DrawObject* obj = edit.doc->selectionHead;
    prepareTextField(dialog, edit.mode == EDIT_TEXT_MODE ? textOf(obj).c_str() : obj->desc);
    return TRUE;
  }
  case WM_COMMAND:
    switch (GET_WM_COMMAND_ID(wParam, lParam)) {
    case IDOK: // Enter, through the invisible default button
      breakLineInTextField(dialog);
      return TRUE;
    case TEXT_EDIT_OK:
      if (const auto* edit = reinterpret_cast<const Edit*>(GetWindowUserData(dialog)))
        accept(dialog, *edit);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
    }
  default:
    return FALSE;
  }
}
