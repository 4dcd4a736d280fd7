// Stored object records: the byte image of objects in drawing files and in the
// clipboard's private format. A record is the object's fixed part written field
// by field (little-endian, link words as zeros except an unknown kind's, which
// go back as they came), with the description inserted after the description
// link word (version 1.4 only), followed by the text or points. A GROUP is
// followed by its children's records and a GROUP_END word.
//
// The reader takes untrusted bytes. Its rules, beyond the layout:
// - It never reads past the input and never allocates more than the bytes
//   left could fill.
// - A record cut short (the input ends inside it, or a length or count claims
//   more bytes than are left) or of an impossible length (a negative point
//   count) ends the reading at every level: that record and the bytes after it
//   are dropped, every object read before it is kept, and reading succeeds.
//   Loading a damaged file thus keeps what can be trusted, as it already does
//   for a missing GROUP_END.
// - A record of a kind this program does not know is kept as it came (see
//   UNKNOWN_KIND_BYTES): its length is that of the fixed part.
// - A record whose length is known but which cannot be a sound object is
//   dropped and reading goes on after it: a record of LIST_HEAD's code (it
//   would pass for a list's sentinel), a text without bytes, a point object
//   with fewer than 2 points.
// - A group left without children is dropped.
// - A GROUP_END outside any group ends the reading; what follows it is dropped.
// - Every drop is counted by its reason.
// - The last byte of every description and text is made NUL, so the rest of the
//   program can treat them as C strings.
// - Groups nest at most MAX_GROUP_DEPTH levels (model/draw_object.h); a deeper
//   input is refused rather than risk the stack here and in every recursive
//   walk of the model.
#pragma once

#include <cstddef>

#include "model/draw_object.h"
#include "persist/byte_reader.h"
#include "persist/byte_writer.h"

// Stored size of a GROUP_END record.
constexpr size_t GROUP_END_BYTES = 2;

enum class ReadStatus { Ok, OutOfMemory, NestedTooDeeply };

// What a successful read left out, by reason. Cut-short, impossible-length and
// stray-end drops end the reading, so each of those happens at most once.
struct DropCounts {
  int cutShort = 0;         // the input ends inside a record or a length runs past it
  int impossibleLength = 0; // a negative point count
  int sentinelKind = 0;     // a record of LIST_HEAD's code
  int emptyText = 0;        // a text of length 0
  int tooFewPoints = 0;     // a point object with fewer than 2 points
  int emptyGroup = 0;       // a group left without children
  int strayGroupEnd = 0;    // a GROUP_END outside any group with bytes after it

  int total() const {
    return cutShort + impossibleLength + sentinelKind + emptyText + tooFewPoints + emptyGroup +
           strayGroupEnd;
  }
  friend bool operator==(const DropCounts&, const DropCounts&) = default;
};

struct ReadResult {
  ReadStatus status;
  DrawObject* last; // the last object linked at the first level; null on failure
  DropCounts dropped;
  // The first-level group whose records were cut short or that the input ended
  // inside (no GROUP_END), when it kept children: it is linked like any other
  // object, missing what came after the cut.
  DrawObject* unfinishedGroup = nullptr;
};

// Reads records from `in` until its end or a GROUP_END at this level and links
// them after `position`: the first as its `next` (with `childMode` off, `prev`
// set back to position) or as its `child` (with `childMode` on, for a group),
// each further one after the one before by next/prev and selNext. The last
// object of every level gets neither `next` nor `selNext`. With `version13`
// the records have no description fields. The objects read belong to
// position's list. On success returns the last object linked, or `position`
// when none was, and what was dropped. On failure everything read is freed,
// position's links are as they were, and the cursor is somewhere in the input.
ReadResult readObjects(DrawObject* position, bool childMode, ByteReader& in, bool version13);

// Writes the version 1.4 records of the list from `first` through `next`
// (null writes nothing), each group with its children and GROUP_END.
void writeObjects(const DrawObject* first, ByteWriter& out);

// Writes one object's record; a group with its children (through `next`) and
// its GROUP_END.
void writeObjectRecord(const DrawObject* obj, ByteWriter& out);

// Bytes that writeObjectRecord writes for `obj`.
size_t objectRecordSize(const DrawObject* obj);

// Bytes that writeObjects writes for the list from `first`.
size_t objectRecordsSize(const DrawObject* first);
