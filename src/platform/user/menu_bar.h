// The toolkit menu bar that shows a window's menu. The menu data (platform/menu.h)
// stays the truth: the bar is rebuilt from it, and each popup is rebuilt from it every
// time it opens, right after the window got WM_INITMENUPOPUP and could change it.
// Platform code only.
#pragma once

#include "platform/user/window_record.h"

namespace user {

// Shows `rec->menu` as the window's menu bar (none when it has no menu).
void showMenuBar(WindowRecord* rec);

// Opens the menu bar popup (or chooses the menu bar command) whose mnemonic is
// `character`; false when there is none.
bool openMenuByMnemonic(HWND window, unsigned character);

// The text of a menu item for the toolkit: "&" mnemonics and "\t" before the
// accelerator text keep their meaning.
QString menuText(const std::string& text);

} // namespace user
