/*
 * Builds the menu bar from a table of popups. Each entry is turned into a popup menu by buildPopup
 * and then appended to the bar in table order. That order is what gives each popup the position
 * the MenuPopup numbers name, from File at 0 to Help at 8. The Size popup comes from the table
 * with no items and is filled afterwards from FONT_SIZES.
 */
#include "resources/main_menu.h"

#include <string>

#include "platform/menu.h"

namespace {

// One menu line. A command of 0 marks a separator, and its other fields are then ignored.
struct Item {
  UINT command; // 0 for a separator
  const char* text;
  const char* accelerator = nullptr;
  bool ticked = false;
};

struct Popup {
  const char* title;
  std::initializer_list<Item> items;
};

// A separator: command 0, no text.
constexpr Item SEP{0, nullptr};

HMENU buildPopup(const Popup& popup) {
  HMENU menu = CreateMenu();
  for (const Item& item : popup.items) {
    // A separator needs neither text nor a command number, so it takes no tick either.
    if (!item.command) {
      AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    // The accelerator text follows a tab, so "&New" with "Alt+N" becomes "&New\tAlt+N". The menu
    // shows the part after the tab in its right-hand column.
    std::string text = item.text;
    if (item.accelerator)
      text += std::string("\t") + item.accelerator;
    // Items without ticked set are added with MF_UNCHECKED, so only items marked true start with a
    // tick.
    AppendMenu(menu, item.ticked ? MF_CHECKED : MF_UNCHECKED, item.command, text.c_str());
  }
  return menu;
}

} // namespace

HMENU createMainMenu() {
  // Font faces use 60..64 and 67..69, so 65 and 66 are never used. Wingdings (64) is listed before
  // Symbol (63), so menu order is not number order. Zoom items are 300 + 25 × factor: factor 1
  // gives 325, and factor 4 gives 400, which is the ticked 100%.
  const Popup popups[] = {
      {"&File",
       {{CMD_NEW, "&New", "Alt+N"},
        {CMD_OPEN, "&Open ...", "Alt+O"},
        {CMD_OPEN_LIBRARY, "Open as &Library ..."},
        SEP,
        {CMD_SAVE, "&Save", "Alt+S"},
        {CMD_SAVE_AS, "Save &As ..."},
        SEP,
        {CMD_WRITE_DESCRIPTIONS, "Write &Descriptions ..."},
        SEP,
        {CMD_PRINT, "&Print ...", "Alt+P"},
        {CMD_SELECT_PRINTER, "Select P&rinter ..."},
        SEP,
        {CMD_EXIT, "E&xit", "Alt+X"}}},
      {"&Edit",
       {{CMD_UNDO, "&Undo", "Ctrl+Z"},
        SEP,
        {CMD_CUT, "&Cut", "Ctrl+X "},
        {CMD_COPY, "C&opy", "Ctrl+C"},
        {CMD_PASTE, "&Paste", "Ctrl+V"},
        {CMD_SHOW_CLIPBOARD, "&Show Clipboard"},
        {CMD_DELETE, "D&elete", "Del"},
        SEP,
        {CMD_INSERT_FROM_LIBRARY, "Insert from &Library"},
        {CMD_DUPLICATE, "&Duplicate Object", "Ctrl+D"},
        SEP,
        {CMD_EDIT_TEXT, "Edit &Text Object"},
        SEP,
        {CMD_EDIT_POLY, "Edit &Poly (or Spline)", nullptr, true},
        {CMD_EXTEND_CURVE, "E&xtend Curve", nullptr, true},
        SEP,
        {CMD_EDIT_DESCRIPTION, "&Edit Description"}}},
      {"&Convert",
       {{CMD_POLY_TO_SPLINE, "Poly to &Spline"},
        {CMD_OPEN_TO_CLOSED, "OpenPoly to &ClosedPoly"},
        {CMD_CLOSED_TO_OPEN, "ClosedPoly to &OpenPoly"},
        SEP,
        {CMD_SPLINE_TO_OPEN, "&Spline to OpenPoly"}}},
      {"&Layout",
       {{CMD_SHOW_GRID, "Show &Grid"},
        {CMD_SNAP_TO_GRID, "&Snap to Grid"},
        {CMD_CONSTRAIN, "&Constrain"},
        SEP,
        {CMD_DRAWING_SIZE, "&Drawing, Grid Size ..."},
        SEP,
        {CMD_SHOW_COORD, "Show C&oord", nullptr, true},
        SEP,
        {zoomCommand(1), "&Zoom 25%"},
        {zoomCommand(2), "Zoom &50%"},
        {zoomCommand(4), "Zoom &100%", nullptr, true},
        {zoomCommand(8), "Zoom &200%"},
        {zoomCommand(16), "Zoom &400%"}}},
      {"&Arrange",
       {{CMD_MOVE_FORWARD, "Move &Forward"},
        {CMD_MOVE_BACKWARD, "Move &Backward"},
        {CMD_MOVE_TO_FRONT, "Move to F&ront", "Alt+="},
        {CMD_MOVE_TO_BACK, "Move to Bac&k", "Alt+-"},
        SEP,
        {CMD_FLIP_HORIZ, "Flip &Horiz"},
        {CMD_FLIP_VERT, "Flip &Vert"},
        {CMD_ROTATE, "&Rotate"},
        SEP,
        {CMD_GROUP, "&Group", "Ctrl+G"},
        {CMD_UNGROUP, "&UnGroup", "Ctrl+H"}}},
      {"&Pen",
       {{CMD_FILL, "&Fill ..."},
        SEP,
        {CMD_LINE_STYLE, "Line &Style ..."},
        SEP,
        {CMD_ARROW_STYLE, "&Arrow Style ..."},
        SEP,
        {CMD_LEFT_ARROW, "&Left Arrow"},
        {CMD_RIGHT_ARROW, "&Right Arrow"},
        {CMD_BOTH_ARROWS, "&Both Arrows"},
        {CMD_NO_ARROWS, "&No Arrows"}}},
      {"F&ont",
       {{60, "&Courier"},
        {61, "&Arial", nullptr, true},
        {62, "&Tms Rmn"},
        {64, "&Wingdings"},
        {63, "&Symbol"},
        SEP,
        {67, "&Roman"},
        {68, "&Modern"},
        {69, "Scri&pt"},
        SEP,
        {70, "&Normal", nullptr, true},
        {71, "&Bold"},
        {72, "&Italic"},
        {73, "&Underline"}}},
      {"&Size", {}},
      {"&Help",
       {{CMD_HELP_INDEX, "Help &Index ...", "F1"},
        {CMD_HELP_ON_HELP, "&Help on Help ..."},
        SEP,
        {CMD_ABOUT, "&About ..."}}},
  };

  HMENU bar = CreateMenu();
  for (const Popup& popup : popups) {
    HMENU menu = buildPopup(popup);
    // Only the Size entry has an empty list, which is how it is recognised here. buildPopup has
    // returned an empty menu for it, and this loop fills it. For example, height 11 gives command
    // 711, the one that starts ticked.
    if (popup.items.size() == 0) { // the Size popup: 700 + height, "11" ticked
      for (int size : FONT_SIZES) {
        std::string text = std::to_string(size);
        AppendMenu(menu, size == 11 ? MF_CHECKED : MF_UNCHECKED, CMD_SIZE_BASE + size,
                   text.c_str());
      }
    }
    // The popup handle is passed as the item id, which is how MF_POPUP attaches a submenu.
    // Destroying the bar then destroys its popups as well.
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), popup.title);
  }
  return bar;
}
