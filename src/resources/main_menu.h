// The main menu "QUILLORA": nine popups whose positions (0..8) the menu state
// rules address, every item with its command number, text, accelerator text
// (after a tab) and initial tick.
#pragma once

#include "platform/win_types.h"

// Popup positions.
enum MenuPopup {
  POPUP_FILE = 0,
  POPUP_EDIT,
  POPUP_CONVERT,
  POPUP_LAYOUT,
  POPUP_ARRANGE,
  POPUP_PEN,
  POPUP_FONT,
  POPUP_SIZE,
  POPUP_HELP,
};

// Command numbers.
enum Command : UINT {
  CMD_NEW = 10,
  CMD_OPEN = 11,
  CMD_OPEN_LIBRARY = 12,
  CMD_SAVE = 13,
  CMD_SAVE_AS = 14,
  CMD_WRITE_DESCRIPTIONS = 15,
  CMD_PRINT = 16,
  CMD_SELECT_PRINTER = 17,
  CMD_EXIT = 18,
  CMD_SHOW_GRID = 30,
  CMD_SNAP_TO_GRID = 31,
  CMD_CONSTRAIN = 32,
  CMD_DRAWING_SIZE = 33,
  CMD_SHOW_COORD = 34,
  CMD_MOVE_FORWARD = 40,
  CMD_MOVE_BACKWARD = 41,
  CMD_MOVE_TO_FRONT = 42,
  CMD_MOVE_TO_BACK = 43,
  CMD_FLIP_HORIZ = 44,
  CMD_FLIP_VERT = 45,
  CMD_ROTATE = 46,
  CMD_GROUP = 47,
  CMD_UNGROUP = 48,
  CMD_LINE_STYLE = 50,
  CMD_LEFT_ARROW = 51,
  CMD_RIGHT_ARROW = 52,
  CMD_NO_ARROWS = 53,
  CMD_BOTH_ARROWS = 54,
  CMD_FILL = 55,
  CMD_ARROW_STYLE = 56,
  CMD_FACE_FIRST = 60, // 60..64 and 67..69: font faces
  CMD_FACE_LAST = 69,
  CMD_STYLE_FIRST = 70, // 70..73: font styles
  CMD_STYLE_LAST = 73,
  CMD_HELP_INDEX = 80,
  CMD_HELP_ON_HELP = 81,
  CMD_ABOUT = 83,
  CMD_POLY_TO_SPLINE = 90,
  CMD_OPEN_TO_CLOSED = 91,
  CMD_CLOSED_TO_OPEN = 92,
  CMD_SPLINE_TO_OPEN = 93,
  CMD_UNDO = 210,
  CMD_CUT = 211,
  CMD_COPY = 212,
  CMD_PASTE = 213,
  CMD_SHOW_CLIPBOARD = 214,
  CMD_INSERT_FROM_LIBRARY = 215,
  CMD_DUPLICATE = 216,
  CMD_EDIT_TEXT = 217,
  CMD_EDIT_POLY = 218,
  CMD_EXTEND_CURVE = 219,
  CMD_EDIT_DESCRIPTION = 220,
  CMD_DELETE = 221,
  CMD_ZOOM_BASE = 300, // zoom commands are 300 + 25 * zoomFactor
  CMD_SIZE_BASE = 700, // size commands are 700 + the font height
};

constexpr UINT zoomCommand(int zoomFactor) { return CMD_ZOOM_BASE + 25 * zoomFactor; }

// The thirteen font heights of the Size menu.
constexpr int FONT_SIZES[] = {7, 9, 11, 13, 16, 20, 24, 28, 32, 36, 42, 48, 54};

// Builds the menu bar with its popups and initial ticks. The caller owns it
// (DestroyMenu), unless a window takes it.
HMENU createMainMenu();
