// Menus as data: popups of items with command numbers, texts and flags. The
// window system shows them; the program enables, greys and ticks items here.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

struct MenuItem {
  UINT id = 0; // command number; unused for popups and separators
  std::string text;
  UINT flags = 0; // MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
  HMENU popup = nullptr;
};

struct MenuRecord {
  std::vector<MenuItem> items;
};

HMENU CreateMenu();
BOOL DestroyMenu(HMENU menu); // also destroys its popups
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, const char* text);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);

// Return the item's previous check or enable state, or -1 when there is no such item.
// Items are searched by command number in the menu and all its popups.
int CheckMenuItem(HMENU menu, UINT item, UINT check);
int EnableMenuItem(HMENU menu, UINT item, UINT enable);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

// The item with command `id` (or at `position` with MF_BYPOSITION), or null.
MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags);
