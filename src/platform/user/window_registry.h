// Every live window, the window classes, and the top-level windows' stacking order.
// Platform code only.
#pragma once

#include <vector>

#include "platform/user/window_record.h"

namespace user {

// Takes ownership of a new record: gives it a 16-bit number and makes it live.
HWND registerWindow(std::unique_ptr<WindowRecord> rec);
// Marks the record dead at once; it is freed by freeDeadWindows.
void retireWindow(WindowRecord* rec);
// Frees retired records; call only when no message is being handled.
void freeDeadWindows();

// Top-level windows, bottom to top. A window shown or activated moves to the top with
// the windows it owns above it.
const std::vector<HWND>& topLevelWindows();
void raiseTopLevel(HWND window);

// All live windows in creation order.
std::vector<HWND> allWindows();

// Classes: the program's and the predefined ones. Null when there is no such class.
WindowClassRecord* findClass(const char* name);
WindowClassRecord* addClass(const WindowClassRecord& record); // null when the name is taken
bool removeClass(const char* name);

// Message dispatch depth: > 0 while a window procedure runs.
struct DispatchScope {
  DispatchScope();
  ~DispatchScope();
};
int dispatchDepth();

} // namespace user
