/*
 * Builds the two printing dialog templates as fresh values on each call.
 */
#include "resources/print_templates.h"

DialogTemplate printDlgBoxTemplate() {
  DialogTemplate t;
  t.caption = "PRINT";
  t.x = 40;
  t.y = 30;
  t.cx = 168;
  t.cy = 76;
  // The two empty statics, PRINT_DEVICE_NAME and PRINT_PORT, have no text of their own; they are
  // the fields for the printer's name and port.
  t.items = {
      ltext("Default Printer:", -1, 7, 7, 53, 10),
      ltext("", PRINT_DEVICE_NAME, 60, 7, 101, 10),
      ltext("Printer Port:", -1, 17, 22, 41, 9),
      ltext("", PRINT_PORT, 60, 22, 40, 10),
      ltext("To change Default Printer: press Cancel, choose Select Printer from File Menu, "
            "and double click on a new printer",
            -1, 9, 37, 99, 31),
      defPushButton("Print", IDOK, 111, 21, 50, 14),
      pushButton("Setup", PRINT_SETUP, 111, 38, 50, 14),
      pushButton("Cancel", IDCANCEL, 111, 55, 50, 14),
  };
  return t;
}

DialogTemplate cancelDlgBoxTemplate() {
  DialogTemplate t;
  // Unlike the print box, this template sets its style explicitly and has no caption. The title
  // bar from WS_CAPTION therefore starts empty.
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME;
  t.x = 60;
  t.y = 40;
  t.cx = 84;
  t.cy = 41;
  t.items = {
      ctext("Printing ...", -1, 26, 6, 36, 10),
      defPushButton("Cancel", IDCANCEL, 26, 20, 32, 14),
  };
  return t;
}
