// Enabling, greying and ticking the menu bar's items as a popup opens, from the
// selection or, without one, the defaults for new objects. The accelerators go
// through the same popup first, so a greyed item's key does nothing.
#pragma once

#include "platform/win_types.h"

// Sets the items of `popup`, the menu bar's popup at `position`, and records
// what the Pen, Font and Size popups show in the editor's state.
void initMenuPopup(HMENU popup, int position);
