#include "resources/text_edit_template.h"

DialogTemplate textEditTemplate() {
  DialogTemplate t;
  t.caption = "TEXT EDIT";
  t.x = 20;
  t.y = 20;
  t.cx = 191;
  t.cy = 130;
  t.items = {
      // No word wrap: a line breaks only where the user breaks it.
      editText(TEXT_EDIT_FIELD, 5, 4, 181, 103, ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL),
      pushButton("OK", TEXT_EDIT_OK, 47, 112, 40, 12),
      pushButton("CANCEL", IDCANCEL, 98, 112, 40, 12),
      // Zero-sized and out of the tab order: only Enter reaches it.
      control("", IDOK, "BUTTON", WS_VISIBLE | BS_DEFPUSHBUTTON, 0, 0, 0, 0),
  };
  return t;
}
