#include "platform/accelerator.h"

#include <vector>

#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/user/accelerator_table.h"
#include "platform/user/mouse_input.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window_registry.h"
#include "platform/window.h"

namespace {

bool matches(const ACCEL& entry, const MSG& msg) {
  const user::InputState& keys = user::currentInputState();
  if (entry.fVirt & FVIRTKEY) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
      return false;
    return msg.wParam == entry.key && keys.shift == bool(entry.fVirt & FSHIFT) &&
           keys.control == bool(entry.fVirt & FCONTROL) && keys.alt == bool(entry.fVirt & FALT);
  }
  if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR)
    return false;
  bool alt = msg.message == WM_SYSCHAR;
  return msg.wParam == entry.key && alt == bool(entry.fVirt & FALT);
}

// The positions of the popups that lead to the item with command `id`, outermost
// first, and the popup menus themselves; empty when the menu has no such item.
bool findPopupPath(HMENU menu, UINT id, std::vector<std::pair<HMENU, int>>* path) {
  for (size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.flags & MF_POPUP) {
      if (!item.popup)
        continue;
      path->push_back({item.popup, static_cast<int>(i)});
      if (findPopupPath(item.popup, id, path))
        return true;
      path->pop_back();
    } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
      return true;
    }
  }
  return false;
}

// As if the user opened the menu that holds the command: WM_INITMENU, then
// WM_INITMENUPOPUP for each popup on the way. Returns whether the item may be chosen.
bool commandAvailable(HWND window, UINT id) {
  HMENU menu = GetMenu(window);
  std::vector<std::pair<HMENU, int>> path;
  if (!menu || !findPopupPath(menu, id, &path))
    return true; // a command that is no menu item is always available
  if (IsWindowEnabled(window) && !GetCapture()) {
    SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    for (auto [popup, position] : path)
      if (IsWindow(window))
        SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                    MAKELPARAM(position, FALSE));
  }
  if (!IsWindow(window) || GetMenu(window) != menu)
    return false;
  UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

} // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (!entries || count <= 0)
    return nullptr;
  return new AcceleratorTable{std::vector<ACCEL>(entries, entries + count)};
}

HACCEL CreateAcceleratorTable(const std::vector<ACCEL>& entries) {
  return entries.empty() ? nullptr : new AcceleratorTable{entries};
}

BOOL DestroyAcceleratorTable(HACCEL table) {
  if (!table)
    return FALSE;
  delete table;
  return TRUE;
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg) {
  if (!table || !msg || !IsWindow(window))
    return 0;
  for (const ACCEL& entry : table->entries) {
    if (!matches(entry, *msg))
      continue;
    if (commandAvailable(window, entry.cmd))
      SendMessage(window, WM_COMMAND, entry.cmd, MAKELPARAM(0, 1));
    return 1;
  }
  return 0;
}
