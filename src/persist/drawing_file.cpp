#include "persist/drawing_file.h"

#include <algorithm>
#include <memory>
#include <new>

#include "persist/file_bytes.h"
#include "persist/object_records.h"
#include "platform/menu.h"
#include "resources/main_menu.h"

namespace {

constexpr int16_t DIMENSION_MIN = 1;
constexpr int16_t DIMENSION_MAX = 2047;

// A file may hold any words; a size or spacing of 0 or below would make the
// grid and snapping divide by zero, so the editor only takes sizes in range.
DrawingSettings settingsForEditor(DrawingSettings s) {
  for (int16_t* size : {&s.drawingWidth, &s.drawingHeight, &s.majorGridX, &s.majorGridY,
                        &s.minorGridX, &s.minorGridY})
    *size = std::clamp(*size, DIMENSION_MIN, DIMENSION_MAX);
  return s;
}

void applyDrawingSettings(const DrawingSettings& stored) {
  editorState.settings = settingsForEditor(stored);
  CheckMenuItem(editorState.mainMenu, CMD_SHOW_GRID,
                editorState.settings.showGrid ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(editorState.mainMenu, CMD_SNAP_TO_GRID,
                editorState.settings.snapToGrid ? MF_CHECKED : MF_UNCHECKED);
}

} // namespace

DrawObject* readDrawingFile(HWND owner, DrawObject* listHead, const char* path,
                            DrawingPreamble& preamble) {
  FileBytes file;
  FileReadStatus readStatus = readWholeFile(path, file);
  if (readStatus == FileReadStatus::CannotOpen)
    reportFileError(owner, MSG_CANNOT_OPEN, path);
  if (readStatus != FileReadStatus::Ok)
    return nullptr;

  ByteReader in(file.data.get(), file.size);
  if (!readDrawingPreamble(in, preamble)) {
    reportFileError(owner, MSG_NOT_A_DRAWING, path);
    return nullptr;
  }
  if (preamble.version13)
    reportFileError(owner, MSG_CONVERTING, path);
  ReadResult result = readObjects(listHead, false, in, preamble.version13);
  if (result.status == ReadStatus::NestedTooDeeply)
    reportFileError(owner, MSG_NESTED_TOO_DEEPLY, path);
  return result.last;
}

DrawObject* loadDrawing(HWND owner, DrawObject* listHead, char* name, bool askName,
                        bool applySettings) {
  // The Open dialog plugs in here: it will put the chosen file's name into
  // `name`. Until it exists, asking fails as a cancelled dialog does.
  if (askName)
    return nullptr;
  DrawingPreamble preamble;
  DrawObject* last = readDrawingFile(owner, listHead, name, preamble);
  // Settings change only once the objects are in, so a failed load changes nothing.
  if (last && applySettings)
    applyDrawingSettings(preamble.settings);
  return last;
}

int writeDrawingFile(HWND owner, const char* path, const DrawingSettings& settings,
                     const DrawObject* first) {
  size_t size = drawingImageSize(first);
  std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[size]);
  if (!image) {
    reportFileError(owner, MSG_CANNOT_WRITE, path);
    return 0;
  }
  ByteWriter out(image.get(), size);
  writeDrawingImage(settings, first, out);

  switch (replaceWholeFile(path, image.get(), out.written())) {
  case FileWriteStatus::Ok:
    return 1;
  case FileWriteStatus::CannotCreate:
    reportFileError(owner, MSG_CANNOT_CREATE, path);
    return 0;
  case FileWriteStatus::CannotWrite:
    break;
  }
  reportFileError(owner, MSG_CANNOT_WRITE, path);
  return 0;
}

int saveDrawing(HWND owner, DrawObject* first, char* name, bool askName) {
  // The Save dialog plugs in here: it will put the chosen name into `name` and
  // ask before replacing an existing file. Until it exists, asking fails as a
  // cancelled dialog does.
  if (askName)
    return 0;
  return writeDrawingFile(owner, name, editorState.settings, first);
}
