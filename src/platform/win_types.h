// Basic Windows types and macros that the program speaks. Plain data, no Qt.
#pragma once

#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using BOOL = int;
using UINT = unsigned int;
using UINT_PTR = uintptr_t; // a command number or a handle, as AppendMenu takes
using COLORREF = uint32_t;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

struct RECT {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const RECT &, const RECT &) = default;
};

struct POINT {
  int x = 0, y = 0;
  friend bool operator==(const POINT &, const POINT &) = default;
};

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

constexpr WORD LOWORD(DWORD v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD v) { return static_cast<WORD>(v >> 16); }

// Handles. The window system defines what they point at.
struct WindowRecord;
using HWND = WindowRecord *;
struct MenuRecord;
using HMENU = MenuRecord *;

struct SIZE {
  int cx = 0, cy = 0;
  friend bool operator==(const SIZE &, const SIZE &) = default;
};

constexpr DWORD MAKELONG(int low, int high) {
  return static_cast<DWORD>((static_cast<unsigned>(low) & 0xFFFF) |
                            ((static_cast<unsigned>(high) & 0xFFFF) << 16));
}
// Signed halves of a packed 16-bit coordinate pair (Win16 MoveTo, SetWindowOrg...).
constexpr int SignedLow(DWORD v) { return static_cast<int16_t>(v & 0xFFFF); }
constexpr int SignedHigh(DWORD v) { return static_cast<int16_t>(v >> 16); }

// Window system types. WPARAM and LPARAM are pointer-sized so that messages can
// carry pointers; the Win16 packings of two 16-bit values keep their meaning
// (MAKELPARAM, LOWORD, HIWORD).
using LONG = int32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = WORD;
#define CALLBACK // the calling convention of exported procedures: nothing here

struct InstanceRecord;
using HINSTANCE = InstanceRecord*; // one program, one instance: any value works

constexpr LPARAM MAKELPARAM(int low, int high) { return static_cast<LPARAM>(MAKELONG(low, high)); }
constexpr WPARAM MAKEWPARAM(int low, int high) { return static_cast<WPARAM>(MAKELONG(low, high)); }

// A resource named by number rather than by string (IDC_ARROW and friends).
inline const char* MAKEINTRESOURCE(int id) {
  return reinterpret_cast<const char*>(static_cast<uintptr_t>(static_cast<WORD>(id)));
}
inline bool IS_INTRESOURCE(const char* name) {
  return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}
