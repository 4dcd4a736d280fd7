// A headless driver for scenario tests of the program's windows. No Qt.
//
// Input goes in where the window system's real input comes from (the toolkit's
// window-system events), so that capture rules, double clicks, accelerators and
// mnemonics behave as for a user. Message boxes and modal dialogs are answered from a
// script; a box or dialog the script does not expect is a failure (it is then closed,
// so the test goes on). The driver reports failures through takeFailures() or a
// failure handler, so that it needs no test framework.
//
// Positions are client coordinates of the window named; they may lie outside it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/user_messages.h"
#include "platform/win_types.h"

namespace ui {

// Modifier keys held during a mouse or key action (MK_SHIFT and MK_CONTROL as in
// mouse messages, and Alt).
constexpr int SHIFT = 0x0004;
constexpr int CONTROL = 0x0008;
constexpr int ALT = 0x0100;

// Mouse buttons: MK_LBUTTON, MK_RBUTTON, MK_MBUTTON.
void press(HWND window, int x, int y, int button = MK_LBUTTON, int modifiers = 0);
void release(HWND window, int x, int y, int button = MK_LBUTTON, int modifiers = 0);
void move(HWND window, int x, int y, int modifiers = 0);
// Press and release; the next click never makes a double click with this one.
void click(HWND window, int x, int y, int button = MK_LBUTTON, int modifiers = 0);
// Two clicks close enough in time and place to make a double click.
void doubleClick(HWND window, int x, int y, int button = MK_LBUTTON, int modifiers = 0);
// Turns the mouse wheel with the pointer at (x, y): `delta` in WHEEL_DELTA units per
// notch, positive away from the user. tiltWheel turns a horizontal wheel, positive to
// the right. The window system sends the wheel to the window with the focus.
void wheel(HWND window, int x, int y, int delta, int modifiers = 0);
void tiltWheel(HWND window, int x, int y, int delta, int modifiers = 0);
// Clicks the middle of a control (a button, an edit field...).
void clickControl(HWND control);

// A key pressed and released (with its modifier keys around it) in the window that has
// the keyboard: a virtual key (VK_F1, 'A', VK_RETURN...).
void key(UINT virtualKey, int modifiers = 0);
void keyDown(UINT virtualKey, int modifiers = 0);
void keyUp(UINT virtualKey, int modifiers = 0);
// Types the text key by key on a US keyboard ("\n" is Enter).
void typeText(const char* text);

// Menus of `window`'s menu bar, named by their text without "&" and accelerator text.
// openMenu clicks the popup's title and leaves it open; chooseMenu then clicks the
// item. Both return false when the popup or item is missing, and chooseMenu also when
// the item is greyed (the menu is closed then).
bool openMenu(HWND window, const char* popup);
bool chooseMenu(HWND window, const char* popup, const char* item);
bool isMenuOpen();
void closeMenus();

// Clicks a part of a scroll bar: bar SB_HORZ / SB_VERT (the window's own) or SB_CTL
// (a scroll bar control); code SB_LINEUP, SB_LINEDOWN, SB_PAGEUP or SB_PAGEDOWN.
void clickScrollBar(HWND window, int bar, int code);
// Drags the thumb to the place of `position` and lets it go; with `letGo` false the
// button stays down on the thumb (release it with letGoScrollThumb).
void dragScrollThumb(HWND window, int bar, int position, bool letGo = true);
void letGoScrollThumb(HWND window, int bar);
bool isScrollBarShown(HWND window, int bar);

// Scripted answers, in the order the questions come.
void expectMessageBox(const char* text, int answer);
// `actions` runs while the dialog with this caption is open, and must close it (with
// input, through the dialog's own buttons).
void expectDialog(const char* caption, std::function<void(HWND dialog)> actions);

struct MessageBoxSeen {
  std::string text, caption;
  UINT type = 0;
};
// Every message box shown since the last reset, answered or not.
const std::vector<MessageBoxSeen>& messageBoxesSeen();

// Failures so far, with every expected question that never came; clears them and the
// script.
std::vector<std::string> takeFailures();
// Called at once with each failure (tests route it to their framework).
void setFailureHandler(std::function<void(const std::string&)> handler);
// Forgets the script, the failures and the boxes seen.
void reset();

// Takes and dispatches messages until none waits. `preTranslate` runs first for each
// message and returns true when it handled it (as a program's loop calls
// IsDialogMessage and TranslateAccelerator). Returns false when WM_QUIT was taken; its
// code goes to `exitCode`.
bool pumpUntilIdle(const std::function<bool(MSG&)>& preTranslate = {}, int* exitCode = nullptr);

// The window's client area surface, COLORREF values row by row; 0xFFFFFFFF where the
// surface keeps nothing. surfacePixels gives the whole client area, or of a window
// larger than the screens the part its surface keeps (surfaceRect).
COLORREF surfacePixel(HWND window, int x, int y);
std::vector<COLORREF> surfacePixels(HWND window, int* width, int* height);
// Where the surface's pixels lie in the client area (client coordinates): the whole
// client area, or of a window larger than the screens a screen-sized part around what
// can be seen. Empty for a window without a surface.
RECT surfaceRect(HWND window);

// Resizes the window's top-level window from outside, as a window manager or a tool
// like xdotool does: the toolkit's window gets the new size whatever its limits say.
void resizeFromOutside(HWND window, int width, int height);
// The pixel at a screen position as the user sees it: from the topmost top-level
// window the toolkit shows there, windows stacked as a display without a window
// manager stacks them (each one shown or raised goes on top); 0xFFFFFFFF over no
// window. Windows shown before reset() was first called are not seen.
COLORREF screenPixel(int x, int y);

// A pixel of the icon the toolkit shows for the window's top-level window, at the
// icon's own size; 0xFFFFFFFF where it is transparent or there is no icon.
COLORREF windowIconPixel(HWND window, int x, int y);

// A picture of the window's whole top-level window as it looks, for a failed check.
bool saveWindowPng(HWND window, const char* path);

// The help window (WinHelp): whether it is shown, the page it shows (the file's path,
// with "#anchor" when it shows one), its title, and how often its page has been painted.
bool isHelpWindowShown();
std::string helpWindowPage();
std::string helpWindowTitle();
int helpWindowPaints();
// Clicks the first link of the shown page whose href is `href`, as written in the page,
// scrolling it into view first. False when the page has no such link.
bool clickHelpLink(const char* href);
// Clicks the help window's button with this text ("Index", "Back", "Forward", "Close").
// False when there is no such button or it is greyed.
bool clickHelpButton(const char* text);

// The system clipboard as another program sees it: the MIME types on offer and the
// bytes of one of them (empty when it is not offered), and another program putting
// data on it (MIME type and bytes for each format).
std::vector<std::string> systemClipboardTypes();
std::string systemClipboardData(const char* mimeType);
void setSystemClipboard(const std::vector<std::pair<std::string, std::string>>& formats);

} // namespace ui
