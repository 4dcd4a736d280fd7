/*
 * Builds the About template: a modal frame captioned ABOUT with the icon, two centred lines of
 * text and a default OK.
 */
#include "resources/about_box_template.h"

DialogTemplate aboutBoxTemplate() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  t.caption = "ABOUT";
  t.x = 92;
  t.y = 76;
  t.cx = 121;
  t.cy = 60;
  t.items = {
      icon("Quillora", -1, 7, 5),
      ctext("Quillora 1.40", -1, 44, 5, 56, 15),
      ctext("Vector drawing editor", -1, 35, 17, 75, 15),
      defPushButton("OK", IDOK, 45, 42, 32, 12),
  };
  return t;
}
