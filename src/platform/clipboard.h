// The clipboard, shared with other programs through the toolkit's system clipboard.
// Data goes in and out as global memory blocks (platform/global_memory.h), as the
// program has always handed them over. No Qt.
//
// How formats meet other programs:
// - CF_TEXT: text/plain (the block holds the text and its terminating zero);
// - CF_METAFILEPICT: the block holds a METAFILEPICT; other programs get the picture
//   as image/svg+xml and image/png, drawn at its suggested size. A picture coming
//   from another program is not turned back into a metafile;
// - registered formats: "QUILLORA" is application/x-quillora; any other name N is
//   application/x-quillora-format-N. A MIME type offered by another program that has
//   no number yet is given one, named after the MIME type, so EnumClipboardFormats
//   can list it.
#pragma once

#include <string>

#include "platform/global_memory.h"
#include "platform/win_types.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_METAFILEPICT = 3;

// Registered formats are numbered from here; the same name (any case) gives the same
// number for as long as the program runs. 0 for an empty name.
UINT RegisterClipboardFormat(const char* name);
// The registered name of a format, copied into `buffer`; 0 for the standard formats.
int GetClipboardFormatName(UINT format, char* buffer, int bufferSize);
// The name a clipboard viewer shows: the registered name or "Text", "Picture".
std::string clipboardFormatDisplayName(UINT format);

// Fails while the clipboard is already open.
BOOL OpenClipboard(HWND owner);
// Publishes what was set since opening; FALSE when it was not open.
BOOL CloseClipboard();
// Drops the clipboard's data; the calling program becomes the owner. Needs it open.
BOOL EmptyClipboard();
// Needs it open and after EmptyClipboard. The block (and for a picture its metafile)
// belongs to the clipboard from then on; a second block of one format replaces the
// first. Returns the block, null on failure (the caller keeps the block then).
HANDLE SetClipboardData(UINT format, HANDLE data);
// Needs it open. The block belongs to the clipboard: read it, do not free it. Data
// from another program is copied into a block that lives until the clipboard next
// changes.
HANDLE GetClipboardData(UINT format);
// Needs no open clipboard.
BOOL IsClipboardFormatAvailable(UINT format);
// Needs it open: the format after `format` on offer (0: the first), 0 at the end.
UINT EnumClipboardFormats(UINT format);
int CountClipboardFormats();

// Called after the clipboard's contents change, by this program or another; the
// viewer window follows them this way. One handler; null removes it.
void setClipboardChangeHandler(void (*handler)());
