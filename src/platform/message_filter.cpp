/*
 * Keeps the message-filter hook chain as one process-wide list, newest first. SetWindowsHookEx
 * puts a hook at the front, CallMsgFilter starts at the front, and CallNextHookEx finds its hook
 * and calls the one after it. A handle is its record's heap address, so inserting or erasing other
 * hooks never moves it.
 */
#include "platform/message_filter.h"

#include <algorithm>
#include <memory>
#include <vector>

struct HookRecord {
  HOOKPROC proc;
};

namespace {

// Newest first, as the window system calls them.
std::vector<std::unique_ptr<HookRecord>>& chain() {
  static std::vector<std::unique_ptr<HookRecord>> hooks;
  return hooks;
}

LRESULT callFrom(size_t index, int code, WPARAM wParam, LPARAM lParam) {
  auto& hooks = chain();
  return index < hooks.size() ? hooks[index]->proc(code, wParam, lParam) : 0;
}

} // namespace

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, HTASK) {
  if (idHook != WH_MSGFILTER || !proc)
    return nullptr;
  auto& hooks = chain();
  hooks.insert(hooks.begin(), std::make_unique<HookRecord>(HookRecord{proc}));
  return hooks.front().get();
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  auto& hooks = chain();
  auto it =
      std::find_if(hooks.begin(), hooks.end(), [hook](const auto& h) { return h.get() == hook; });
  if (it == hooks.end())
    return FALSE;
  hooks.erase(it);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  auto& hooks = chain();
  auto it =
      std::find_if(hooks.begin(), hooks.end(), [hook](const auto& h) { return h.get() == hook; });
  if (it == hooks.end())
    return 0;
  // Calls the hook after `hook`: past the last hook callFrom returns 0, so the end of the chain
  // keeps no message.
  return callFrom(static_cast<size_t>(it - hooks.begin()) + 1, code, wParam, lParam);
}

BOOL CallMsgFilter(MSG* msg, int code) {
  return msg && callFrom(0, code, 0, reinterpret_cast<LPARAM>(msg)) != 0 ? TRUE : FALSE;
}
