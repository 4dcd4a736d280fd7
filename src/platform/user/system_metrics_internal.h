// Sizes the window system lays windows out with. Platform code only.
#pragma once

namespace user {

int scrollBarExtent(); // width of a vertical scroll bar, height of a horizontal one
int menuBarHeight();

} // namespace user
