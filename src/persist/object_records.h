// Stored object records: the byte image of objects in drawing files and in the
// clipboard's private format. A record is the object's fixed part written field
// by field (little-endian, links as zero words), with the description inserted
// after the description link word (version 1.4 only), followed by the text or
// points. A GROUP is followed by its children's records and a GROUP_END word.
//
// The reader takes untrusted bytes. Its rules, beyond the layout:
// - It never reads past the input and never allocates more than the bytes
//   left could fill.
// - A record cut short (the input ends inside it, or a length or count claims
//   more bytes than are left, or a point count is negative) ends the reading at
//   every level: that record and the bytes after it are dropped, every object
//   read before it is kept, and reading succeeds. Loading a damaged file thus
//   keeps what can be trusted, as it already does for a missing GROUP_END.
// - A record whose length is known but which cannot be a sound object is
//   skipped and reading goes on after it: an unknown kind code (LIST_HEAD
//   included), a text without bytes, a point object with fewer than 2 points.
// - A group left without children is dropped.
// - The last byte of every description and text is made NUL, so the rest of the
//   program can treat them as C strings.
// - Groups nest at most MAX_GROUP_DEPTH levels; a deeper input is refused
//   rather than risk the stack here and in every recursive walk of the model.
#pragma once

#include <cstddef>

#include "model/draw_object.h"
#include "persist/byte_reader.h"
#include "persist/byte_writer.h"

constexpr int MAX_GROUP_DEPTH = 256;

// Stored size of a GROUP_END record.
constexpr size_t GROUP_END_BYTES = 2;

enum class ReadStatus { Ok, OutOfMemory, NestedTooDeeply };

struct ReadResult {
  ReadStatus status;
  DrawObject* last; // the last object linked at the first level; null on failure
};

// Reads records from `in` until its end or a GROUP_END at this level and links
// them after `position`: the first as its `next` (with `childMode` off, `prev`
// set back to position) or as its `child` (with `childMode` on, for a group),
// each further one after the one before by next/prev and selNext. The last
// object of every level gets neither `next` nor `selNext`. With `version13`
// the records have no description fields. The objects read belong to
// position's list. On success returns the last object linked, or `position`
// when none was. On failure everything read is freed, position's links are as
// they were, and the cursor is somewhere in the input.
ReadResult readObjects(DrawObject* position, bool childMode, ByteReader& in, bool version13);

// Writes the version 1.4 records of the list from `first` through `next`
// (null writes nothing), each group with its children and GROUP_END.
void writeObjects(const DrawObject* first, ByteWriter& out);

// Writes one object's record; a group with its children (through `next`) and
// its GROUP_END.
void writeObjectRecord(const DrawObject* obj, ByteWriter& out);

// Bytes that writeObjects writes for the list from `first`.
size_t objectRecordsSize(const DrawObject* first);
