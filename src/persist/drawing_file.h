// Drawing files on disk: loading one into an object list, saving a list into
// one, with the user told of every failure through reportFileError. The byte
// layout is persist/drawing_image.h's; files are read and written whole
// (persist/file_bytes.h), so a failed save keeps the old file intact.
#pragma once

#include "model/draw_object.h"
#include "persist/drawing_image.h"
#include "persist/file_error.h"
#include "platform/win_types.h"
#include "shell/editor_state.h"

inline constexpr char MSG_CANNOT_OPEN[] = "Cannot open file %s";
inline constexpr char MSG_NOT_A_DRAWING[] = "%s NOT a Valid Quillora File";
inline constexpr char MSG_CONVERTING[] = "Converting %s from a Quillora v1.3 File";
inline constexpr char MSG_NESTED_TOO_DEEPLY[] = "%s has groups nested too deeply";
inline constexpr char MSG_CANNOT_CREATE[] = "Cannot create file %s";
inline constexpr char MSG_CANNOT_WRITE[] = "Cannot write file %s";

// Loads the drawing file `name` (relative to the current folder) and links its
// top-level objects after the sentinel `listHead`, whose `next` is overwritten:
// the caller keeps its previous list aside. The objects read belong to
// listHead's list. Returns the last object read, `listHead` itself for a file
// without objects, or null on failure, when listHead and the editor state are
// as they were. With `applySettings` the file's drawing size, grid spacings
// and grid switches become the editor's (sizes forced into 1..2047, the range
// the rest of the editor works in) and the Show Grid and Snap to Grid menu
// items are checked to match. Failing for lack of memory shows no message.
DrawObject* loadDrawing(HWND owner, DrawObject* listHead, char* name, bool askName,
                        bool applySettings);

// Saves the drawing whose top-level list starts at `first` (null when empty;
// the caller keeps ownership) with the editor's settings into the file `name`.
// Returns 1 on success, 0 when the file was not written; the previous file, if
// any, is then unchanged.
int saveDrawing(HWND owner, DrawObject* first, char* name, bool askName);

// loadDrawing's work without a dialog and without touching the editor state:
// also hands back the file's version and its settings as stored.
DrawObject* readDrawingFile(HWND owner, DrawObject* listHead, const char* path,
                            DrawingPreamble& preamble);

// saveDrawing's work with the settings given: 1 on success, 0 on failure.
int writeDrawingFile(HWND owner, const char* path, const DrawingSettings& settings,
                     const DrawObject* first);
