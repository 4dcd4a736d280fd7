// Drawing files on disk: reading one into an object list, loading one as a
// document's drawing, saving a drawing into one. Nothing here talks to the
// user: every call returns what happened, with the file's name, and the caller
// shows it (the editor in a message box, qlrtool on stderr) with the texts of
// fileMessages(). The byte layout is persist/drawing_image.h's; files are read
// and written whole (persist/file_bytes.h), so a failed save keeps the old file.
#pragma once

#include <string>
#include <vector>

#include "model/document.h"
#include "model/draw_object.h"
#include "persist/drawing_image.h"
#include "persist/object_records.h"

inline constexpr char MSG_CANNOT_OPEN[] = "Cannot open file %s";
inline constexpr char MSG_NOT_A_DRAWING[] = "%s NOT a Valid Quillora File";
inline constexpr char MSG_CUT_SHORT[] = "%s is cut short";
inline constexpr char MSG_CONVERTING[] = "Converting %s from a Quillora v1.3 File";
inline constexpr char MSG_NESTED_TOO_DEEPLY[] = "%s has groups nested too deeply";
inline constexpr char MSG_CANNOT_CREATE[] = "Cannot create file %s";
inline constexpr char MSG_CANNOT_WRITE[] = "Cannot write file %s";
// The question before Save As replaces a file.
inline constexpr char MSG_REPLACE_EXISTING[] = "Replace existing %s";

enum class FileStatus {
  OK,
  CANNOT_OPEN,       // reading: missing, unreadable, or a folder
  NOT_A_DRAWING,     // reading: no valid tag
  CUT_SHORT,         // reading: a valid tag, but the file ends in its header or settings
  NESTED_TOO_DEEPLY, // reading: groups deeper than the reader takes
  OUT_OF_MEMORY,     // reading: the objects did not fit in memory (no message)
  CANNOT_CREATE,     // writing: the file could not be made
  CANNOT_WRITE,      // writing: it was made but not written whole
};

// What reading or loading a drawing file gave.
struct LoadResult {
  FileStatus status = FileStatus::OK;
  std::string fileName;
  // The file's version and its settings as stored (when its header was read).
  DrawingPreamble preamble;
  bool headerRead = false;
  // The last top-level object linked (the list head for a file without
  // objects); null unless status is OK.
  DrawObject* last = nullptr;
  // What the reader left out (see persist/object_records.h). Loading says
  // nothing about it; qlrtool reports it.
  DropCounts dropped;

  bool ok() const { return status == FileStatus::OK; }
};

struct SaveResult {
  FileStatus status = FileStatus::OK;
  std::string fileName;
  bool ok() const { return status == FileStatus::OK; }
};

// Reads the drawing file `path` and links its top-level objects after the
// sentinel `listHead`, whose `next` is overwritten: the caller keeps its
// previous list aside. The objects read belong to listHead's list. On failure
// listHead is as it was.
LoadResult readDrawingFile(DrawObject* listHead, const char* path);

// Loads `path` as the drawing of `doc`: on success the document's drawing,
// selection and undo snapshot are replaced by the file's objects and its
// settings become the document's (sizes and spacings forced into
// 1..DRAWING_EXTENT_MAX, the range the editor works in). On failure the
// document is unchanged. The file name is the caller's to keep.
LoadResult loadDrawing(Document& doc, const char* path);

// The document's settings as the editor uses them, from settings as stored.
DrawingSettings settingsForEditor(DrawingSettings stored);

// Writes the drawing whose top-level list starts at `first` (null when empty)
// with `settings` into `path`. On failure the previous file, if any, is
// unchanged.
SaveResult writeDrawingFile(const char* path, const DrawingSettings& settings,
                            const DrawObject* first);

// `bytes` made the contents of `path` (see replaceWholeFile), as a save's result.
SaveResult replaceFileWith(const char* path, const uint8_t* bytes, size_t size);

// Saves the document's drawing and settings into `path`.
SaveResult saveDrawing(const Document& doc, const char* path);

// The messages for the user, in order, each with the file's name in it: the
// conversion notice of a version 1.3 file, then the failure, if any (a lack of
// memory while reading has none of its own).
std::vector<std::string> fileMessages(const LoadResult& result);
std::vector<std::string> fileMessages(const SaveResult& result);
