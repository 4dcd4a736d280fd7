/*
 * Finds the help index beside the program, opens it or a page next to it for the Help menu
 * commands, and closes the help viewer on quitHelp. A message-filter hook makes F1 in modal
 * dialogs open the index. setUpHelp must run first: until then indexPage is empty, and every page
 * asked for is empty and reported with "?".
 */
#include "shell/help_commands.h"

#include <filesystem>
#include <vector>

#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/message_filter.h"
#include "platform/module.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"

namespace {

std::string indexPage;
HHOOK helpKeyHook = nullptr;

// Empty while no index page is known.
std::string pageBesideIndex(const char* name) {
  if (indexPage.empty())
    return {};
  return (std::filesystem::path(indexPage).parent_path() / name).string();
}

// Opens `page` at its top, or tells why not.
void showHelp(HWND owner, const std::string& page) {
  // WinHelp returns nonzero when it opened the page.
  if (WinHelp(owner, page.c_str(), HELP_INDEX, 0))
    return;
  std::string text = "Cannot open the help page " + (page.empty() ? std::string("?") : page);
  MessageBox(owner, text.c_str(), PROGRAM_NAME, MB_OK | MB_ICONEXCLAMATION);
}

// GetKeyState sets the high bit, making the value negative, while the key is down.
bool keyHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// F1 in a modal dialog opens the help index, as it does everywhere else; the dialog
// stays open and never sees the key.
LRESULT helpKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  // Only plain F1 key-downs in a dialog's message loop are taken. With Shift, Ctrl or Alt held, or
  // any other message, the call goes on to the next hook.
  if (code == MSGF_DIALOGBOX && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 &&
      !keyHeld(VK_SHIFT) && !keyHeld(VK_CONTROL) && !keyHeld(VK_MENU)) {
    showHelp(msg->hwnd, indexPage);
    return 1;
  }
  return CallNextHookEx(helpKeyHook, code, wParam, lParam);
}

} // namespace

std::string buildProgramPath(const char* prefix, const char* name) {
  std::vector<char> program(4096);
  if (!GetModuleFileName(nullptr, program.data(), static_cast<DWORD>(program.size())))
    return {};
  std::filesystem::path folder = std::filesystem::path(program.data()).parent_path();
  std::filesystem::path path = folder / name;
  // E.g. a program in "C:\app" and the name "doc\..\help.hlp" give the prefix followed by
  // "C:\app\help.hlp".
  return std::string(prefix) + path.lexically_normal().string();
}

void setUpHelp() {
  // Rebuilt on every call, even when the hook already exists.
  indexPage = buildProgramPath("", (std::string(HELP_FOLDER) + HELP_INDEX_PAGE).c_str());
  if (!helpKeyHook) // once per process, however often the program starts in it
    helpKeyHook = SetWindowsHookEx(WH_MSGFILTER, helpKeyFilter, nullptr, nullptr);
}

const std::string& helpPath() { return indexPage; }

// Replaces the page that Help Index and F1 open, and the folder that pageBesideIndex uses.
void setHelpPath(std::string page) { indexPage = std::move(page); }

bool helpCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_HELP_INDEX:
    showHelp(frame, indexPage);
    return true;
  case CMD_HELP_ON_HELP:
    showHelp(frame, pageBesideIndex(HELP_ON_HELP_PAGE));
    return true;
  default:
    return false;
  }
}

// Tells the viewer to close the index page.
void quitHelp() { WinHelp(nullptr, indexPage.c_str(), HELP_QUIT, 0); }
