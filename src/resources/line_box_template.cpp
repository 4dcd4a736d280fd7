#include "resources/line_box_template.h"

namespace {

// Radio buttons carry no text of their own. Only the first is a tab stop: the
// arrow keys move within the group.
DialogItemTemplate choice(int id, int y, bool first) {
  DWORD style = WS_VISIBLE | BS_RADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0);
  return control("", id, "BUTTON", style, 8, y, 8, 10);
}

} // namespace

DialogTemplate lineBoxTemplate() {
  DialogTemplate t;
  t.caption = "LINE STYLE";
  t.x = 20;
  t.y = 20;
  t.cx = 142;
  t.cy = 131;
  t.items = {
      ltext("(none)", -1, 19, 9, 23, 11),
      // The samples are texts; "&" never appears in them, but they are no mnemonics.
      ltext("____________", -1, 18, 19, 54, 12, SS_NOPREFIX),
      ltext("__  __  __  __", -1, 18, 33, 54, 12, SS_NOPREFIX),
      ltext("_ _ _ _ _ _ _ _", -1, 18, 47, 54, 12, SS_NOPREFIX),
      ltext("__  _  __  _  __", -1, 18, 61, 54, 12, SS_NOPREFIX),
      ltext("__ _ _ __ _ _ __", -1, 18, 75, 54, 12, SS_NOPREFIX),
      choice(605, 9, true),
      choice(600, 22, false),
      choice(601, 36, false),
      choice(602, 50, false),
      choice(603, 64, false),
      choice(604, 78, false),
      ltext("WIDTH:", -1, 10, 94, 25, 10),
      editText(LINE_WIDTH_FIELD, 38, 92, 22, 12, WS_GROUP),
      defPushButton("OK", IDOK, 25, 112, 34, 12, WS_GROUP),
      pushButton("CANCEL", IDCANCEL, 76, 112, 34, 12),
      ltext("Red  Green Blue", -1, 80, 8, 55, 8),
      ltext("", COLOR_SAMPLE, 83, 94, 46, 9),
      scrollBar(COLOR_RED_BAR, 83, 17, 8, 74, SBS_VERT | WS_GROUP | WS_TABSTOP),
      scrollBar(COLOR_GREEN_BAR, 102, 17, 8, 74, SBS_VERT | WS_GROUP | WS_TABSTOP),
      scrollBar(COLOR_BLUE_BAR, 121, 17, 8, 74, SBS_VERT | WS_GROUP | WS_TABSTOP),
  };
  return t;
}
