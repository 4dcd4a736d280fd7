/*
 * Builds the DIMENSION template: six labelled edit fields in one column, four preset buttons in
 * two rows, then OK, help and Cancel.
 */
#include "resources/dimension_template.h"

DialogTemplate dimensionTemplate() {
  DialogTemplate t;
  t.caption = "DRAWING AND GRID SIZES";
  t.x = 40;
  t.y = 30;
  t.cx = 134;
  t.cy = 136;
  const char* labels[DIMENSION_FIELD_COUNT] = {
      "Drawing Horiz Dimension", "Drawing Vert Dimension",   "Horiz Major Grid Spacing",
      "Vert Major Grid Spacing", "Horiz Minor Grid Spacing", "Vert Minor Grid Spacing",
  };
  // Each field sits 2 units above its label's y, so the 12-high box centres on the 8-high text.
  // The larger gap after 20 separates the drawing size from the grid spacings.
  const int labelY[DIMENSION_FIELD_COUNT] = {8, 20, 36, 48, 60, 72};
  // Each label comes before its field, so that the tab order runs down the fields.
  for (int i = 0; i < DIMENSION_FIELD_COUNT; ++i) {
    t.items.push_back(ltext(labels[i], -1, 10, labelY[i], 86, 8));
    // Ids run 501..506 in label order.
    t.items.push_back(editText(DIMENSION_FIRST_FIELD + i, 97, labelY[i] - 2, 25, 12));
  }
  // The literals 507..510 are DIMENSION_FIRST_PRESET + 0..3, so they must change together with the
  // header.
  t.items.push_back(pushButton("1:1 Landscape", 507, 5, 87, 60, 11));
  t.items.push_back(pushButton("1:1 Portrait", 508, 70, 87, 60, 11));
  t.items.push_back(pushButton("2:1 Landscape", 509, 5, 102, 60, 11));
  t.items.push_back(pushButton("2:1 Portrait", 510, 70, 102, 60, 11));
  t.items.push_back(defPushButton("OK", IDOK, 5, 119, 35, 12));
  t.items.push_back(pushButton("&HELP!", DIMENSION_HELP, 47, 119, 40, 12));
  t.items.push_back(pushButton("&Cancel", IDCANCEL, 94, 119, 35, 12));
  return t;
}
