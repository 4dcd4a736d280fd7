// Dialog template items with the default styles of a resource script.
#include "platform/dialog.h"

namespace {

// Every item built through item() is a visible child; control() does not use it.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

DialogItemTemplate item(const char* className, const char* text, int id, int x, int y, int cx,
                        int cy, DWORD style) {
  // Null text becomes empty. Styles combine by OR, so a caller's style adds to the defaults and
  // cannot remove them.
  return DialogItemTemplate{className, text ? text : "", id, x, y, cx, cy, kChild | style};
}

} // namespace

DialogItemTemplate ltext(const char* text, int id, int x, int y, int cx, int cy, DWORD style) {
  // SS_LEFT is 0, so a type bit in `style` decides the alignment. WS_GROUP starts a new control
  // group at each label.
  return item("STATIC", text, id, x, y, cx, cy, SS_LEFT | WS_GROUP | style);
}

DialogItemTemplate ctext(const char* text, int id, int x, int y, int cx, int cy, DWORD style) {
  return item("STATIC", text, id, x, y, cx, cy, SS_CENTER | WS_GROUP | style);
}

DialogItemTemplate rtext(const char* text, int id, int x, int y, int cx, int cy, DWORD style) {
  // Type bits OR together: rtext given SS_CENTER yields 0x02 | 0x01 = 0x03, which is SS_ICON.
  return item("STATIC", text, id, x, y, cx, cy, SS_RIGHT | WS_GROUP | style);
}

DialogItemTemplate icon(const char* iconName, int id, int x, int y, DWORD style) {
  // The size is 0 by 0, and neither WS_TABSTOP nor WS_GROUP is added.
  return item("STATIC", iconName, id, x, y, 0, 0, SS_ICON | style);
}

DialogItemTemplate pushButton(const char* text, int id, int x, int y, int cx, int cy, DWORD style) {
  return item("BUTTON", text, id, x, y, cx, cy, BS_PUSHBUTTON | WS_TABSTOP | style);
}

DialogItemTemplate defPushButton(const char* text, int id, int x, int y, int cx, int cy,
                                 DWORD style) {
  return item("BUTTON", text, id, x, y, cx, cy, BS_DEFPUSHBUTTON | WS_TABSTOP | style);
}

DialogItemTemplate radioButton(const char* text, int id, int x, int y, int cx, int cy,
                               DWORD style) {
  return item("BUTTON", text, id, x, y, cx, cy, BS_RADIOBUTTON | WS_TABSTOP | style);
}

DialogItemTemplate autoRadioButton(const char* text, int id, int x, int y, int cx, int cy,
                                   DWORD style) {
  return item("BUTTON", text, id, x, y, cx, cy, BS_AUTORADIOBUTTON | WS_TABSTOP | style);
}

DialogItemTemplate checkBox(const char* text, int id, int x, int y, int cx, int cy, DWORD style) {
  return item("BUTTON", text, id, x, y, cx, cy, BS_CHECKBOX | WS_TABSTOP | style);
}

DialogItemTemplate autoCheckBox(const char* text, int id, int x, int y, int cx, int cy,
                                DWORD style) {
  return item("BUTTON", text, id, x, y, cx, cy, BS_AUTOCHECKBOX | WS_TABSTOP | style);
}

DialogItemTemplate groupBox(const char* text, int id, int x, int y, int cx, int cy, DWORD style) {
  // No WS_TABSTOP, so Tab passes over the frame.
  return item("BUTTON", text, id, x, y, cx, cy, BS_GROUPBOX | style);
}

DialogItemTemplate editText(int id, int x, int y, int cx, int cy, DWORD style) {
  return item("EDIT", nullptr, id, x, y, cx, cy, ES_LEFT | WS_BORDER | WS_TABSTOP | style);
}

DialogItemTemplate listBox(int id, int x, int y, int cx, int cy, DWORD style) {
  // These are not the LBS_STANDARD bits: no LBS_SORT is set.
  return item("LISTBOX", nullptr, id, x, y, cx, cy, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | style);
}

DialogItemTemplate scrollBar(int id, int x, int y, int cx, int cy, DWORD style) {
  // SBS_HORZ is 0, so the bar is horizontal unless `style` has SBS_VERT; no tab stop or border is
  // added.
  return item("SCROLLBAR", nullptr, id, x, y, cx, cy, style);
}

DialogItemTemplate control(const char* text, int id, const char* className, DWORD style, int x,
                           int y, int cx, int cy) {
  // Takes `style` verbatim without kChild: WS_CHILD is still implied, but without WS_VISIBLE the
  // control starts hidden. className comes after id, and style before the position, unlike the
  // other helpers.
  return DialogItemTemplate{className ? className : "", text ? text : "", id, x, y, cx, cy, style};
}
