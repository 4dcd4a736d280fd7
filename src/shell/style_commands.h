// The Pen menu's arrow commands, the Font and Size menus' commands, and Edit
// Poly and Extend Curve of the Edit menu. The arrow and font commands work from
// what their popup showed as it opened (see menu_state.h): with a selection
// they restyle it, without one they set the default for new objects.
#pragma once

#include "platform/win_types.h"

// Runs Left Arrow, Right Arrow, Both Arrows, No Arrows, a font face, style or
// size command, Edit Poly or Extend Curve. Returns false for any other command.
bool styleCommand(HWND frame, UINT command);
