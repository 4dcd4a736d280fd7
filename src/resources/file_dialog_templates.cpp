/*
 * Builds the FileOpen and FileSave templates. Both use the header's ids for the name field, the
 * folder text, OK and Cancel, and only FileOpen has the file list.
 */
#include "resources/file_dialog_templates.h"

DialogTemplate fileOpenTemplate() {
  DialogTemplate t;
  t.caption = "OPEN";
  t.x = 10;
  t.y = 10;
  t.cx = 148;
  t.cy = 116;
  // The & gives Alt+F. The label comes just before the field, so the mnemonic moves focus to the
  // field.
  t.items.push_back(ltext("&Filename:", -1, 4, 5, 36, 11));
  t.items.push_back(editText(FILE_NAME_FIELD, 5, 17, 100, 12, ES_AUTOHSCROLL));
  t.items.push_back(ltext("&Directory:", -1, 4, 38, 38, 10));
  // SS_NOPREFIX shows an & in a folder name as written rather than as an underline.
  t.items.push_back(ltext("", FILE_FOLDER_TEXT, 41, 38, 98, 12, SS_NOPREFIX));
  // WS_TABSTOP lets Tab reach the list between the name field and the buttons.
  t.items.push_back(listBox(FILE_LIST, 5, 55, 70, 58, WS_TABSTOP));
  t.items.push_back(defPushButton("&Open", IDOK, 84, 62, 50, 14));
  t.items.push_back(pushButton("Cancel", IDCANCEL, 84, 87, 50, 14));
  return t;
}

DialogTemplate fileSaveTemplate() {
  DialogTemplate t;
  t.caption = "SAVE";
  t.x = 10;
  t.y = 10;
  t.cx = 160;
  t.cy = 58;
  t.items.push_back(ltext("Directory:", -1, 5, 5, 35, 10));
  t.items.push_back(ltext("", FILE_FOLDER_TEXT, 43, 5, 107, 12, SS_NOPREFIX));
  // The label right before its field, so that Alt+F goes to the field.
  t.items.push_back(ltext("&Filename:", -1, 5, 20, 35, 10));
  // ES_AUTOHSCROLL lets a name longer than the 107-unit field scroll instead of stopping input.
  t.items.push_back(editText(FILE_NAME_FIELD, 43, 20, 107, 12, ES_AUTOHSCROLL));
  t.items.push_back(defPushButton("OK", IDOK, 21, 39, 50, 14));
  t.items.push_back(pushButton("Cancel", IDCANCEL, 90, 39, 50, 14));
  return t;
}
