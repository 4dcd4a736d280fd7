// The byte image of a whole drawing file: a 26-byte header (version tag, a
// notice, NUL), the 16-byte settings block, then the top-level object records
// (persist/object_records.h) to the end. Files are read whole into memory and
// written whole from it, so the editor, the command-line tool and the fuzzer
// parse the very same bytes the same way.
#pragma once

#include <cstddef>

#include "model/document.h"
#include "model/draw_object.h"
#include "persist/byte_reader.h"
#include "persist/byte_writer.h"

constexpr size_t DRAWING_TAG_BYTES = 13;
constexpr size_t DRAWING_HEADER_BYTES = 26;
constexpr size_t DRAWING_SETTINGS_BYTES = 16;
constexpr size_t DRAWING_PREAMBLE_BYTES = DRAWING_HEADER_BYTES + DRAWING_SETTINGS_BYTES;

inline constexpr char DRAWING_TAG_V14[] = "Quillora v1.4";
inline constexpr char DRAWING_TAG_V13[] = "Quillora v1.3"; // records without descriptions

struct DrawingPreamble {
  bool version13 = false;
  DrawingSettings settings;
};

enum class PreambleStatus {
  Ok,
  NotADrawing, // the tag is neither version's
  CutShort,    // the tag is right but the header or the settings are incomplete
};

// Reads the header and the settings block; only the tag is checked.
PreambleStatus readDrawingPreamble(ByteReader& in, DrawingPreamble& preamble);

// Bytes of the version 1.4 image of a drawing whose top-level list starts at
// `first` (null for an empty drawing).
size_t drawingImageSize(const DrawObject* first);

// Writes that image: header with the current version tag, `settings`, records.
void writeDrawingImage(const DrawingSettings& settings, const DrawObject* first, ByteWriter& out);
