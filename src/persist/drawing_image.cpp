/*
 * Reads and writes the fixed front of a drawing file and writes whole drawing images. Reading
 * matches the 13-byte tag against both versions, skips the rest of the header and reads eight
 * settings words. Writing always uses the version 1.4 tag, then the notice, the same eight words
 * and the object records.
 */
#include "persist/drawing_image.h"

#include <array>
#include <cstring>

#include "persist/object_records.h"

namespace {

// Header bytes 13..24: free text that readers ignore, then the NUL of byte 25.
constexpr char NOTICE[] = " vector art ";
static_assert(sizeof NOTICE == DRAWING_HEADER_BYTES - DRAWING_TAG_BYTES);

// The settings words in their stored order.
template <typename Settings> auto settingsWords(Settings& s) {
  // Eight 16-bit words, 16 bytes; one template serves reading into and writing from settings, so
  // both keep one order.
  return std::array{&s.drawingWidth, &s.drawingHeight, &s.majorGridX, &s.majorGridY,
                    &s.minorGridX,   &s.minorGridY,    &s.showGrid,   &s.snapToGrid};
}

} // namespace

PreambleStatus readDrawingPreamble(ByteReader& in, DrawingPreamble& preamble) {
  uint8_t tag[DRAWING_TAG_BYTES];
  if (!in.bytes(tag, sizeof tag))
    return PreambleStatus::NotADrawing;
  if (std::memcmp(tag, DRAWING_TAG_V13, DRAWING_TAG_BYTES) == 0)
    preamble.version13 = true;
  else if (std::memcmp(tag, DRAWING_TAG_V14, DRAWING_TAG_BYTES) == 0)
    preamble.version13 = false;
  else
    return PreambleStatus::NotADrawing;
  // All 16 settings bytes are checked before any word is read.
  if (!in.skip(DRAWING_HEADER_BYTES - DRAWING_TAG_BYTES) || in.remaining() < DRAWING_SETTINGS_BYTES)
    return PreambleStatus::CutShort;
  for (int16_t* word : settingsWords(preamble.settings))
    *word = in.i16();
  return PreambleStatus::Ok;
}

size_t drawingImageSize(const DrawObject* first) {
  return DRAWING_PREAMBLE_BYTES + objectRecordsSize(first);
}

void writeDrawingImage(const DrawingSettings& settings, const DrawObject* first, ByteWriter& out) {
  out.bytes(DRAWING_TAG_V14, DRAWING_TAG_BYTES);
  out.bytes(NOTICE, sizeof NOTICE); // ends with the NUL of byte 25
  for (const int16_t* word : settingsWords(settings))
    out.i16(*word);
  writeObjects(first, out);
}
