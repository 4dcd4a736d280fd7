// Objects to and from the clipboard: the private format "QUILLORA" carries the
// objects' records (persist/clipboard_records.h); a metafile picture of them goes
// along for other programs. Objects come back only through the private format.
// Failures are reported to the caller, which shows them.
#pragma once

#include "model/document.h"
#include "platform/win_types.h"

// The private format's number, registered on first use and kept while the program
// runs.
UINT drawingClipboardFormat();

// Whether the clipboard offers the private format (Paste is enabled by this).
bool clipboardOffersDrawing();

// The picture's window: the copied objects' bounds with a margin of 20 on every side.
struct PictureWindow {
  POINT origin;
  SIZE extent;
};
PictureWindow pictureWindowOf(const DrawObject* first, bool followSelection);

enum class CopyStatus { Ok, OutOfMemory, ClipboardBusy };

// Puts `first` (and with `followSelection` every object after it on the selection
// chain) on the clipboard on behalf of `window`. On failure the clipboard is as it
// was.
CopyStatus copyToClipboard(HWND window, const DrawObject* first, bool followSelection);

enum class PasteStatus {
  Ok,
  NoData,     // the clipboard holds no objects of ours: nothing changed
  NothingRead // the private data gave no object (damaged, or out of memory)
};

struct PasteResult {
  PasteStatus status;
  RECT area; // drawing coordinates covering the pasted objects; empty unless Ok
};

// Appends the objects of the private format to the end of the drawing and makes
// them the selection (in list order). With NothingRead the selection is emptied.
PasteResult pasteFromClipboard(HWND window, Document& doc);
