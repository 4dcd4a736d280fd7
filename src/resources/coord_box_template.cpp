/*
 * Builds the caption-less CoordBox template: one static text that fills the whole box.
 */
#include "resources/coord_box_template.h"

DialogTemplate coordBoxTemplate() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_VISIBLE; // no caption, no border
  t.x = 10;
  t.y = 36;
  t.cx = 38;
  t.cy = 12;
  t.items = {ltext("0000,0000", COORD_TEXT_ID, 0, 0, 38, 12)};
  return t;
}
