/*
 * Sends each MessageBox call to one process-wide handler; without one it prints the text and
 * answers as if the box were closed.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <utility>

namespace {
MessageBoxHandler& currentHandler() {
  static MessageBoxHandler handler;
  return handler;
}

// A closed box answers No for MB_YESNO and OK for MB_OK; any other button set gives Cancel, so
// MB_YESNOCANCEL yields IDCANCEL.
int closedAnswer(UINT type) {
  switch (type & MB_TYPEMASK) {
  case MB_YESNO:
    return IDNO;
  case MB_OK:
    return IDOK;
  default:
    return IDCANCEL;
  }
}
} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  if (currentHandler())
    return currentHandler()(owner, text, caption, type);
  std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
  return closedAnswer(type);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(currentHandler(), std::move(handler));
}
