/*
 * Reads drawing files into object lists and documents, writes drawings back, and turns each
 * outcome into messages. Reading runs readWholeFile, then readDrawingPreamble, then readObjects,
 * and each failure becomes a FileStatus in a LoadResult. loadDrawing reads into a separate
 * document list first and moves it into the document only on success. Saving sizes the image,
 * fills a buffer with writeDrawingImage and hands it to replaceFileWith, and fileMessages picks a
 * format per status through statusFormat.
 */
#include "persist/drawing_file.h"

#include <algorithm>
#include <memory>
#include <new>

#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "persist/file_bytes.h"
#include "persist/file_error.h"
#include "persist/object_records.h"

// Only the six size and spacing words are clamped; showGrid and snapToGrid pass through as stored.
DrawingSettings settingsForEditor(DrawingSettings s) {
  // A file may hold any words; a size or spacing of 0 or below would make the
  // grid and snapping divide by zero.
  for (int16_t* size : {&s.drawingWidth, &s.drawingHeight, &s.majorGridX, &s.majorGridY,
                        &s.minorGridX, &s.minorGridY})
    *size = clampDrawingExtent(*size);
  return s;
}

LoadResult readDrawingFile(DrawObject* listHead, const char* path) {
  LoadResult result;
  result.fileName = path;
  FileBytes file;
  // OUT_OF_MEMORY covers the one other read status, a buffer that could not be had.
  switch (readWholeFile(path, file)) {
  case FileReadStatus::Ok:
    break;
  case FileReadStatus::CannotOpen:
    result.status = FileStatus::CANNOT_OPEN;
    return result;
  default:
    result.status = FileStatus::OUT_OF_MEMORY;
    return result;
  }

  ByteReader in(file.data.get(), file.size);
  switch (readDrawingPreamble(in, result.preamble)) {
  case PreambleStatus::Ok:
    break;
  case PreambleStatus::NotADrawing:
    result.status = FileStatus::NOT_A_DRAWING;
    return result;
  case PreambleStatus::CutShort:
    result.status = FileStatus::CUT_SHORT;
    return result;
  }
  // Set only once the tag and settings are in, so fileMessages can still give the version 1.3
  // notice when the records then fail.
  result.headerRead = true;
  ReadResult read = readObjects(listHead, false, in, result.preamble.version13);
  switch (read.status) {
  case ReadStatus::Ok:
    result.last = read.last;
    result.dropped = read.dropped;
    break;
  // On these two failures readObjects has restored listHead's links, last stays null and nothing
  // dropped is reported.
  case ReadStatus::NestedTooDeeply:
    result.status = FileStatus::NESTED_TOO_DEEPLY;
    break;
  case ReadStatus::OutOfMemory:
    result.status = FileStatus::OUT_OF_MEMORY;
    break;
  }
  return result;
}

LoadResult loadDrawing(Document& doc, const char* path) {
  Document loaded;
  // This fails before any header is read, so fileMessages gives no text for it.
  if (!createDrawingList(loaded)) {
    LoadResult result;
    result.fileName = path;
    result.status = FileStatus::OUT_OF_MEMORY;
    return result;
  }
  LoadResult result = readDrawingFile(loaded.drawingHead, path);
  if (!result.ok()) {
    freeDocumentLists(loaded);
    return result;
  }
  // The document changes only once the objects are in, so a failed load changes nothing.
  discardUndo(doc);
  freeObjects(doc.drawingHead, Links::NEXT);
  doc.drawingHead = loaded.drawingHead;
  // result.last is the last top-level object, or the sentinel itself for a file without objects.
  doc.drawingTail = result.last;
  doc.selectionHead = doc.selectionTail = nullptr;
  doc.settings = settingsForEditor(result.preamble.settings);
  return result;
}

SaveResult writeDrawingFile(const char* path, const DrawingSettings& settings,
                            const DrawObject* first) {
  SaveResult result;
  result.fileName = path;
  // The buffer is sized exactly for the image; an empty drawing (first null) needs 42 bytes, 26 of
  // header and 16 of settings.
  size_t size = drawingImageSize(first);
  std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[size]);
  if (!image) {
    // Reported as CANNOT_WRITE, which has a message, and the old file is left untouched.
    result.status = FileStatus::CANNOT_WRITE;
    return result;
  }
  ByteWriter out(image.get(), size);
  writeDrawingImage(settings, first, out);

  return replaceFileWith(path, image.get(), out.written());
}

SaveResult replaceFileWith(const char* path, const uint8_t* bytes, size_t size) {
  SaveResult result;
  result.fileName = path;
  switch (replaceWholeFile(path, bytes, size)) {
  case FileWriteStatus::Ok:
    break;
  case FileWriteStatus::CannotCreate:
    result.status = FileStatus::CANNOT_CREATE;
    break;
  case FileWriteStatus::CannotWrite:
    result.status = FileStatus::CANNOT_WRITE;
    break;
  }
  return result;
}

SaveResult saveDrawing(const Document& doc, const char* path) {
  // Records start after the sentinel head; a document without one saves as a bare preamble.
  return writeDrawingFile(path, doc.settings, doc.drawingHead ? doc.drawingHead->next : nullptr);
}

namespace {

// Null for OK and for OUT_OF_MEMORY, so neither adds a message.
const char* statusFormat(FileStatus status) {
  switch (status) {
  case FileStatus::CANNOT_OPEN:
    return MSG_CANNOT_OPEN;
  case FileStatus::NOT_A_DRAWING:
    return MSG_NOT_A_DRAWING;
  case FileStatus::CUT_SHORT:
    return MSG_CUT_SHORT;
  case FileStatus::NESTED_TOO_DEEPLY:
    return MSG_NESTED_TOO_DEEPLY;
  case FileStatus::CANNOT_CREATE:
    return MSG_CANNOT_CREATE;
  case FileStatus::CANNOT_WRITE:
    return MSG_CANNOT_WRITE;
  case FileStatus::OK:
  case FileStatus::OUT_OF_MEMORY:
    break;
  }
  return nullptr;
}

} // namespace

std::vector<std::string> fileMessages(const LoadResult& result) {
  std::vector<std::string> messages;
  const char* name = result.fileName.c_str();
  // The notice comes before any failure, so a 1.3 file with groups nested too deeply gives both
  // texts in that order.
  if (result.headerRead && result.preamble.version13)
    messages.push_back(formatFileMessage(MSG_CONVERTING, name));
  if (const char* format = statusFormat(result.status))
    messages.push_back(formatFileMessage(format, name));
  return messages;
}

std::vector<std::string> fileMessages(const SaveResult& result) {
  if (const char* format = statusFormat(result.status))
    return {formatFileMessage(format, result.fileName.c_str())};
  return {};
}
