// A dialog window's own state. Platform code only.
#pragma once

#include "platform/dialog.h"

namespace user {

struct DialogState {
  DLGPROC proc = nullptr;
  LPARAM initParam = 0;
  std::string caption;
  bool ended = false; // EndDialog was called
  int result = 0;
};

} // namespace user
