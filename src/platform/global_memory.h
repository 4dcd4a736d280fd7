// Movable global memory blocks, the currency of the clipboard. A block is an owned
// byte buffer; "locking" returns its address (blocks never move here, the lock count
// only keeps the documented pairing). No Qt.
#pragma once

#include <cstddef>

#include "platform/win_types.h"

struct GlobalBlock;
using HGLOBAL = GlobalBlock*;
using HANDLE = void*;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;

// Null when the size is 0 or the memory cannot be had. The bytes are always zeroed:
// callers that forget GMEM_ZEROINIT never see stale data.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block); // TRUE while the block stays locked
DWORD GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block); // null on success

// Tests may make the next allocations fail, to reach the "out of memory" paths.
void setGlobalAllocFailures(int count);
