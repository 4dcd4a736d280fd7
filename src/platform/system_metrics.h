// GetSystemMetrics with the Win16 indexes. The sizes are those the window system
// really uses here (scroll bar width, menu bar height...), so layouts computed from
// them fit. No Qt.
#pragma once

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2; // width of a vertical scroll bar
constexpr int SM_CYHSCROLL = 3; // height of a horizontal scroll bar
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_MOUSEPRESENT = 19;
constexpr int SM_CYVSCROLL = 20; // height of a vertical scroll bar's arrow
constexpr int SM_CXHSCROLL = 21; // width of a horizontal scroll bar's arrow
constexpr int SM_SWAPBUTTON = 23;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXFRAME = 32; // sizing border
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36; // a double click's second press lies within this box
constexpr int SM_CYDOUBLECLK = 37;

// 0 for an unknown index.
int GetSystemMetrics(int index);

// Two presses closer in time than this (milliseconds) make a double click.
unsigned GetDoubleClickTime();
