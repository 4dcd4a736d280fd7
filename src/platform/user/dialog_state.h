// A dialog window's own state. Platform code only.
#pragma once

#include "platform/dialog.h"

namespace user {

struct DialogState {
  DLGPROC proc = nullptr;
  LPARAM initParam = 0;
  std::string caption;
  bool ended = false; // EndDialog was called
  // The dialog manager chose the first focus (WM_INITDIALOG returned TRUE): when
  // it is given, an edit there gets its whole text selected.
  bool selectFirstFocus = false;
  int result = 0;
};

} // namespace user
