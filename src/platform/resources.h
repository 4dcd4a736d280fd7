// The program's named resources that the window system loads by name: dialog
// templates, cursors, icons, bitmaps, menus and accelerator tables. The program registers
// them once at start-up (from its resources/ data); the names compare without regard
// to letter case, as on Windows. No Qt.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/accelerator.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/gdi_types.h"
#include "platform/win_types.h"

// A registration under a name that is taken replaces the earlier one.
void registerDialogResource(const char* name, DialogTemplate dialog);
// 32 x 32 monochrome planes: 32 rows of 4 bytes, as CreateCursor takes them.
void registerCursorResource(const char* name, int hotX, int hotY, const BYTE* andPlane,
                            const BYTE* xorPlane);
void registerIconResource(const char* name, const BYTE* andPlane, const BYTE* xorPlane);
// A colour icon: `width` x `height` pixels row by row, top row first, as 0xAARRGGBB;
// alpha 0 is transparent, anything else opaque. Windows whose class has it show it
// as their window icon; icon controls draw it.
void registerIconResourcePixels(const char* name, int width, int height, const uint32_t* argb);
// A colour bitmap: `width` x `height` pixels row by row, top row first. The pixels
// are copied.
void registerBitmapResource(const char* name, int width, int height, const COLORREF* pixels);
// `build` makes a new menu each time a window or LoadMenu asks for it.
void registerMenuResource(const char* name, HMENU (*build)());
void registerAcceleratorResource(const char* name, std::vector<ACCEL> entries);

// The registered template, or null.
const DialogTemplate* findDialogResource(const char* name);

// Null when there is no such resource. Loaded cursors, icons and tables live as long
// as the program; a loaded menu belongs to the caller unless a window takes it.
HMENU LoadMenu(HINSTANCE instance, const char* name);
HACCEL LoadAccelerators(HINSTANCE instance, const char* name);
// A new bitmap of the registered bitmap resource, which the caller deletes
// (DeleteObject); null when there is no such resource.
HBITMAP LoadBitmap(HINSTANCE instance, const char* name);
// `instance` null: a system icon (IDI_APPLICATION...).
HICON LoadIcon(HINSTANCE instance, const char* name);

inline const char* const IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const char* const IDI_HAND = MAKEINTRESOURCE(32513);
inline const char* const IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const char* const IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const char* const IDI_ASTERISK = MAKEINTRESOURCE(32516);
