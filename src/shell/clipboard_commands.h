// Edit's Cut, Copy and Paste (the selection to and from the clipboard) and Show
// Clipboard.
#pragma once

#include "clipboard/clipboard_exchange.h"
#include "model/draw_object.h"
#include "platform/win_types.h"

// Runs Cut, Copy, Paste or Show Clipboard with `frame` owning any message box. A command whose menu
// item would be greyed does nothing. Returns false for any other command.
bool clipboardCommand(HWND frame, UINT command);

// Puts `first` (with `followSelection` the selection chain from it) on the
// clipboard on behalf of `window`. False, after telling the user in a message
// box owned by `owner`, when it could not be done; the clipboard is then as it
// was.
bool putOnClipboard(HWND window, HWND owner, const DrawObject* first, bool followSelection);

// Pastes the clipboard's objects after the drawing as the new selection: the undo
// snapshot dropped, the drawing marked changed, the old marks erased, a failure told
// and the canvas then repainted. The caller repaints what was pasted.
PasteResult pasteIntoDrawing(HWND frame);
