/*
 * Keeps menus as heap records of items, each with flags, text and either a command id or, with
 * MF_POPUP, a child menu that DestroyMenu frees recursively. findMenuItem finds an item either by
 * position in the given menu alone or by id, searching each popup depth first before the later
 * items. CheckMenuItem, EnableMenuItem and GetMenuState all go through it, passing their own flags
 * as its lookup mode.
 */
#include "platform/menu.h"

#include <cstdint>

HMENU CreateMenu() { return new MenuRecord; }

BOOL DestroyMenu(HMENU menu) {
  if (!menu)
    return FALSE;
  for (MenuItem& item : menu->items)
    if (item.flags & MF_POPUP)
      DestroyMenu(item.popup);
  delete menu;
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, const char* text) {
  if (!menu)
    return FALSE;
  MenuItem item;
  item.flags = flags;
  item.text = text ? text : "";
  if (flags & MF_POPUP)
    item.popup = reinterpret_cast<HMENU>(idOrPopup);
  else
    item.id = static_cast<UINT>(idOrPopup);
  menu->items.push_back(std::move(item));
  return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (!menu || position < 0 || position >= static_cast<int>(menu->items.size()))
    return nullptr;
  const MenuItem& item = menu->items[position];
  return (item.flags & MF_POPUP) ? item.popup : nullptr;
}

int GetMenuItemCount(HMENU menu) { return menu ? static_cast<int>(menu->items.size()) : -1; }

MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags) {
  if (!menu)
    return nullptr;
  if (flags & MF_BYPOSITION)
    return item < menu->items.size() ? &menu->items[item] : nullptr;
  for (MenuItem& entry : menu->items) {
    if (entry.flags & MF_POPUP) {
      if (MenuItem* found = findMenuItem(entry.popup, item, flags))
        return found;
    } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
      return &entry;
    }
  }
  return nullptr;
}

int CheckMenuItem(HMENU menu, UINT item, UINT check) {
  MenuItem* entry = findMenuItem(menu, item, check);
  if (!entry)
    return -1;
  int previous = entry->flags & MF_CHECKED;
  // Only the MF_CHECKED bit changes; the result is the previous checked bit, or -1 when no item
  // matches.
  entry->flags = (entry->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

int EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  MenuItem* entry = findMenuItem(menu, item, enable);
  if (!entry)
    return -1;
  int previous = entry->flags & (MF_GRAYED | MF_DISABLED);
  // Both gray bits are replaced together, e.g. MF_GRAYED on an MF_DISABLED item leaves only
  // MF_GRAYED set.
  entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* entry = findMenuItem(menu, item, flags);
  return entry ? entry->flags : static_cast<UINT>(-1);
}
