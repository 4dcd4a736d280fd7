#include "resources/arrow_heads_template.h"

DialogTemplate arrowHeadsTemplate() {
  DialogTemplate t;
  t.caption = "Arrowhead Style";
  t.x = 20;
  t.y = 20;
  t.cx = 99;
  t.cy = 80;
  // Styles 0..2 in the left column, 3..5 (the long ones) in the right.
  for (int style = 0; style < 6; ++style) {
    int column = style / 3, row = style % 3;
    t.items.push_back(ltext("", ARROW_PICTURE_FIRST + style, 22 + 38 * column, 10 + 15 * row,
                            ARROW_PICTURE_CX, ARROW_PICTURE_CY));
  }
  // One group: the arrow keys move through all six choices, Tab leaves them.
  for (int style = 0; style < 6; ++style) {
    int column = style / 3, row = style % 3;
    DWORD firstOnly = style == 0 ? WS_GROUP | WS_TABSTOP : 0;
    t.items.push_back(control("", ARROW_CHOICE_FIRST + style, "BUTTON",
                              WS_VISIBLE | BS_RADIOBUTTON | firstOnly, 14 + 38 * column,
                              12 + 15 * row, 7, 7));
  }
  t.items.push_back(defPushButton("OK", IDOK, 10, 61, 35, 12, WS_GROUP));
  t.items.push_back(pushButton("&Cancel", IDCANCEL, 54, 61, 35, 12));
  return t;
}
