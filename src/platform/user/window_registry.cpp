/*
 * Holds every window record, the live set, the 16-bit numbers, the top-level stacking order and
 * the classes in one function-local static registry. registerWindow makes a record live;
 * retireWindow takes it out of every lookup at once but leaves it owned in `records`. Only
 * freeDeadWindows frees it, and only while dispatchDepth is zero. So a window procedure that
 * destroys its own window still holds a valid pointer until it returns. DispatchScope keeps that
 * depth count.
 */
#include "platform/user/window_registry.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/user/dialog_state.h"
#include "platform/user/names.h"

WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

namespace user {
namespace {

struct Registry {
  // liveSet is used only as a set: live() asks only whether a key is present.
  std::vector<std::unique_ptr<WindowRecord>> records; // live and retired, creation order
  std::unordered_map<const WindowRecord*, bool> liveSet;
  std::unordered_map<WORD, WindowRecord*> byNumber;
  std::vector<HWND> topLevels;
  WORD nextNumber = 1;
  std::vector<std::unique_ptr<WindowClassRecord>> classes;
  int depth = 0;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Tries at most every number from nextNumber on, wrapping from 0xFFFF back to 1, so 0 is never
// handed out. With nextNumber 0xFFFF it returns 0xFFFF if free and sets nextNumber to 1.
WORD takeNumber() {
  Registry& r = registry();
  for (int tries = 0; tries < 0xFFFF; ++tries) {
    WORD n = r.nextNumber;
    r.nextNumber = static_cast<WORD>(n == 0xFFFF ? 1 : n + 1);
    if (!r.byNumber.count(n))
      return n;
  }
  // Every number from 1 to 0xFFFF is taken.
  return 0;
}

} // namespace

WindowRecord* live(HWND window) {
  if (!window)
    return nullptr;
  // The set lookup comes first, so `window` is dereferenced only when it is a registered record.
  auto it = registry().liveSet.find(window);
  return it != registry().liveSet.end() && !window->destroyed ? window : nullptr;
}

bool isChildWindow(const WindowRecord* rec) { return rec && (rec->style & WS_CHILD); }

HWND topLevelOf(HWND window) {
  WindowRecord* rec = live(window);
  // Stops at a child whose parent is no longer live and returns that child.
  while (rec && isChildWindow(rec) && live(rec->parent))
    rec = rec->parent;
  return rec;
}

HWND registerWindow(std::unique_ptr<WindowRecord> rec) {
  Registry& r = registry();
  WindowRecord* raw = rec.get();
  raw->number = takeNumber();
  r.byNumber[raw->number] = raw;
  r.liveSet[raw] = true;
  if (!isChildWindow(raw))
    r.topLevels.push_back(raw);
  r.records.push_back(std::move(rec));
  return raw;
}

void retireWindow(WindowRecord* rec) {
  Registry& r = registry();
  // Lookups fail at once, but the memory stays until freeDeadWindows.
  rec->destroyed = true;
  r.liveSet.erase(rec);
  r.byNumber.erase(rec->number);
  std::erase(r.topLevels, rec);
}

void freeDeadWindows() {
  // A procedure may still be running with a pointer to a retired record.
  if (dispatchDepth() > 0)
    return;
  std::erase_if(registry().records,
                [](const std::unique_ptr<WindowRecord>& rec) { return rec->destroyed; });
}

const std::vector<HWND>& topLevelWindows() { return registry().topLevels; }

void raiseTopLevel(HWND window) {
  Registry& r = registry();
  if (!live(window) || isChildWindow(window))
    return;
  // The window and every window it owns, directly or not, go to the top, in their
  // present order.
  auto ownedBy = [](HWND w, HWND owner) {
    for (HWND o = w; o; o = live(o->owner) ? o->owner : nullptr)
      if (o == owner)
        return true;
    return false;
  };
  std::vector<HWND> moving, staying;
  for (HWND w : r.topLevels)
    (ownedBy(w, window) ? moving : staying).push_back(w);
  // Stable split: with [A, B, C, D] and C owned by A, raising A gives [B, D, A, C].
  staying.insert(staying.end(), moving.begin(), moving.end());
  r.topLevels = std::move(staying);
}

std::vector<HWND> allWindows() {
  std::vector<HWND> out;
  for (auto& rec : registry().records)
    if (!rec->destroyed)
      out.push_back(rec.get());
  return out;
}

WindowClassRecord* findClass(const char* name) {
  if (!name)
    return nullptr;
  for (auto& c : registry().classes)
    if (resourceNamesEqual(c->name.c_str(), name))
      return c.get();
  return nullptr;
}

WindowClassRecord* addClass(const WindowClassRecord& record) {
  if (findClass(record.name.c_str()))
    return nullptr;
  registry().classes.push_back(std::make_unique<WindowClassRecord>(record));
  return registry().classes.back().get();
}

bool removeClass(const char* name) {
  WindowClassRecord* c = findClass(name);
  // Predefined classes can never be removed.
  if (!c || c->builtin != BuiltinClass::None)
    return false;
  for (auto& rec : registry().records)
    if (!rec->destroyed && rec->windowClass == c)
      return false; // Windows refuses while windows of the class exist
  std::erase_if(registry().classes, [c](auto& p) { return p.get() == c; });
  return true;
}

DispatchScope::DispatchScope() { ++registry().depth; }
DispatchScope::~DispatchScope() { --registry().depth; }
int dispatchDepth() { return registry().depth; }

} // namespace user

WORD windowWord(HWND window) {
  WindowRecord* rec = user::live(window);
  return rec ? rec->number : 0;
}

HWND windowFromWord(WORD number) {
  auto& map = user::registry().byNumber;
  auto it = map.find(number);
  // Retired windows have already left byNumber, so only live windows are found.
  return it == map.end() ? nullptr : it->second;
}
