#include "resources/fill_box_template.h"

namespace {

// The grid, row by row: the radio id of each place. Swatches are the radio id
// + 50; "(none)" has a text label instead.
constexpr int GRID[6][3] = {
    {FILL_NONE, FILL_SOLID, 500},
    {501, 504, 502},
    {503, 505, 508},
    {509, 510, 511},
    {512, 513, 514},
    {515, 516, 517},
};
constexpr int RADIO_X[3] = {6, 40, 72};
constexpr int SWATCH_X[3] = {15, 49, 81};
constexpr int ROW_Y[6] = {8, 31, 54, 76, 99, 122};

// A swatch is an empty static the dialog paints over.
DialogItemTemplate swatch(int id, int x, int y) { return ltext("", id, x, y, 16, 16); }

// Radio buttons carry no text of their own. Only the first is a tab stop: the
// arrow keys move within the group.
DialogItemTemplate choice(int id, int x, int y, bool first) {
  DWORD style = WS_VISIBLE | BS_RADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0);
  return control("", id, "BUTTON", style, x, y, 9, 12);
}

} // namespace

DialogTemplate fillBoxTemplate() {
  DialogTemplate t;
  t.caption = "FILL PATTERN";
  t.x = 20;
  t.y = 20;
  t.cx = 172;
  t.cy = 143;
  t.items.push_back(ltext("(none)", -1, 14, 9, 21, 12));
  // Swatches stand one unit above their radio button.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 3; ++col)
      if (int id = GRID[row][col]; id != FILL_NONE)
        t.items.push_back(swatch(id + 50, SWATCH_X[col], ROW_Y[row] - 1));
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 3; ++col)
      t.items.push_back(choice(GRID[row][col], RADIO_X[col], ROW_Y[row], row == 0 && col == 0));
  t.items.push_back(defPushButton("OK", IDOK, 118, 125, 34, 12, WS_GROUP));
  t.items.push_back(pushButton("CANCEL", IDCANCEL, 118, 108, 34, 12));
  t.items.push_back(ltext("Red  Green Blue", -1, 110, 7, 55, 8));
  t.items.push_back(ltext("", COLOR_SAMPLE, 113, 93, 46, 9));
  for (int id : {COLOR_RED_BAR, COLOR_GREEN_BAR, COLOR_BLUE_BAR})
    t.items.push_back(scrollBar(id, 113 + 19 * (id - COLOR_RED_BAR), 16, 8, 74,
                                SBS_VERT | WS_GROUP | WS_TABSTOP));
  return t;
}
