// The Arrange menu (drawing order, flips, Rotate, Group, UnGroup), the Convert
// menu and Edit's Duplicate Object.
#pragma once

#include <string>

#include "platform/win_types.h"

// Runs Move Forward, Move Backward, Move to Front, Move to Back, Flip Horiz,
// Flip Vert, Rotate, Group, UnGroup, a Convert command or Duplicate Object on
// the selection, with `frame` owning any message box. A command whose menu
// item would be greyed in the present state does nothing. Returns false for
// any other command.
bool arrangeCommand(HWND frame, UINT command);

// What Group says when the new group would nest deeper than a drawing file
// may hold.
std::string groupTooDeepMessage();
