#include "persist/object_records.h"

#include <cstring>

#include "model/object_heap.h"
#include "model/object_list.h"

namespace {

constexpr size_t STYLE_BYTES = 26;       // bounds .. bkMode
constexpr size_t DESC_FIELD_BYTES = 4;   // descLength and the description link word
constexpr size_t LINK_WORDS_BYTES = 8;   // selNext, child, next, prev
constexpr size_t KIND_TAIL_BYTES = 16;   // fixed-part bytes 40..55
constexpr size_t TEXT_SLACK_BYTES = 4;   // after a text's bytes
constexpr size_t POINT_SLACK_BYTES = 14; // after a point object's points

// Where an unknown kind's kept bytes hold each stored piece.
constexpr size_t KEPT_DESC_LINK = 0, KEPT_LINKS = 2, KEPT_TAIL = 10;
static_assert(KEPT_TAIL + KIND_TAIL_BYTES == UNKNOWN_KIND_BYTES);

// `Ended`: the record was cut short or of an impossible length, which ends the
// reading at every level.
enum class Outcome { Object, GroupEnd, Dropped, Ended, OutOfMemory, NestedTooDeeply };

using DropReason = int DropCounts::*;

ReadStatus statusOf(Outcome outcome) {
  return outcome == Outcome::OutOfMemory ? ReadStatus::OutOfMemory : ReadStatus::NestedTooDeeply;
}

// What the kind tail says about the bytes that follow it.
struct TailExtent {
  size_t extension = 0; // text or point bytes
  size_t slack = 0;     // unused bytes after them
  bool impossible = false;
  DropReason unusable = nullptr; // why a record of known length is dropped
};

class RecordReader {
public:
  RecordReader(ByteReader& in, bool version13) : in_(in), version13_(version13) {}

  const DropCounts& dropped() const { return dropped_; }
  DrawObject* unfinishedGroup() const { return unfinishedGroup_; }

  // Reads one level of records and links them after `position` (see readObjects).
  // On failure frees what this level linked and clears position's link.
  ReadStatus readLevel(DrawObject* position, bool childMode, int depth, DrawObject*& last) {
    DrawObject* current = position;
    DrawObject* first = nullptr;
    bool closed = false;
    while (!in_.atEnd()) {
      DrawObject* obj = nullptr;
      Outcome outcome = readRecord(depth, obj);
      if (outcome == Outcome::GroupEnd) {
        if (depth == 0 && !in_.atEnd())
          drop(&DropCounts::strayGroupEnd);
        closed = true;
        break;
      }
      if (outcome == Outcome::Dropped)
        continue;
      if (outcome == Outcome::Ended) {
        in_.skipToEnd(); // ends every enclosing level too
        break;
      }
      if (outcome != Outcome::Object) {
        freeObjects(first, Links::NEXT);
        (childMode ? position->child : position->next) = nullptr;
        return statusOf(outcome);
      }
      if (!first)
        first = obj;
      if (childMode && current == position) {
        position->child = obj;
      } else {
        current->next = current->selNext = obj;
        obj->prev = current;
      }
      current = obj;
    }
    current->next = current->selNext = nullptr;
    last = current;
    levelClosed_ = closed;
    return ReadStatus::Ok;
  }

private:
  Outcome drop(DropReason reason) {
    ++(dropped_.*reason);
    return Outcome::Dropped;
  }
  Outcome end(DropReason reason) {
    ++(dropped_.*reason);
    ended_ = true;
    return Outcome::Ended;
  }

  Outcome readRecord(int depth, DrawObject*& result) {
    if (in_.remaining() < 2)
      return end(&DropCounts::cutShort);
    DrawObject fields{};
    fields.kind = in_.i16();
    if (fields.kind == GROUP_END)
      return Outcome::GroupEnd;
    if (in_.remaining() < STYLE_BYTES + (version13_ ? 0 : DESC_FIELD_BYTES))
      return end(&DropCounts::cutShort);
    readStyle(fields);

    uint8_t kept[UNKNOWN_KIND_BYTES] = {}; // used by an unknown kind only
    char* desc = nullptr;
    if (!version13_) {
      uint16_t descLength = in_.u16();
      in_.bytes(kept + KEPT_DESC_LINK, 2);
      if (in_.remaining() < size_t{descLength} + LINK_WORDS_BYTES + KIND_TAIL_BYTES)
        return end(&DropCounts::cutShort);
      if (descLength > 0) {
        desc = static_cast<char*>(heapAllocZeroed(descLength));
        if (!desc)
          return Outcome::OutOfMemory;
        in_.bytes(desc, descLength);
        desc[descLength - 1] = '\0';
        fields.descLength = descLength;
      }
    } else if (in_.remaining() < LINK_WORDS_BYTES + KIND_TAIL_BYTES) {
      return end(&DropCounts::cutShort);
    }
    in_.bytes(kept + KEPT_LINKS, LINK_WORDS_BYTES);

    Outcome outcome = readBody(fields, desc, kept, depth, result);
    heapFree(desc); // null once the object took it
    return outcome;
  }

  // Reads the kind tail and what follows it, allocates the object and, for a
  // group, its children. The object takes `desc` (which becomes null) once it
  // exists; an unknown kind takes a copy of `kept`.
  Outcome readBody(DrawObject& fields, char*& desc, uint8_t* kept, int depth, DrawObject*& result) {
    TailExtent extent = readTail(fields, kept + KEPT_TAIL);
    if (extent.impossible)
      return end(&DropCounts::impossibleLength);
    if (in_.remaining() < extent.extension + extent.slack)
      return end(&DropCounts::cutShort);
    if (extent.unusable) {
      in_.skip(extent.extension + extent.slack);
      return drop(extent.unusable);
    }
    if (fields.kind == GROUP && depth >= MAX_GROUP_DEPTH)
      return Outcome::NestedTooDeeply;

    int size = fields.kind == ABC ? fields.textLength : fields.pointCount;
    DrawObject* obj = newObject(fields.kind, size);
    if (!obj)
      return Outcome::OutOfMemory;
    *obj = fields;
    obj->desc = desc;
    desc = nullptr;
    result = obj;
    if (isUnknownKind(obj->kind))
      std::memcpy(obj->keptBytes(), kept, UNKNOWN_KIND_BYTES);
    readExtension(obj);
    in_.skip(extent.slack);
    if (obj->kind == GROUP)
      return readChildren(obj, depth, result);
    return Outcome::Object;
  }

  Outcome readChildren(DrawObject* group, int depth, DrawObject*& result) {
    DrawObject* lastChild = nullptr;
    ReadStatus status = readLevel(group, true, depth + 1, lastChild);
    if (status == ReadStatus::Ok && group->child) {
      if (depth == 0 && (ended_ || !levelClosed_))
        unfinishedGroup_ = group;
      return Outcome::Object;
    }
    freeObject(group); // frees its description too
    result = nullptr;
    if (status == ReadStatus::Ok)
      return drop(&DropCounts::emptyGroup);
    return status == ReadStatus::OutOfMemory ? Outcome::OutOfMemory : Outcome::NestedTooDeeply;
  }

  void readStyle(DrawObject& f) {
    f.bounds.left = in_.i16();
    f.bounds.top = in_.i16();
    f.bounds.right = in_.i16();
    f.bounds.bottom = in_.i16();
    f.penStyle = in_.i16();
    f.penWidth = in_.i16();
    f.penColor = in_.u32();
    f.brushStyle = in_.i16();
    f.brushHatch = in_.i16();
    f.brushColor = in_.u32();
    f.bkMode = in_.i16();
  }

  // Reads the 16-byte kind tail: its named fields, or for an unknown kind its
  // bytes into `keptTail`. The caller has checked that 16 bytes remain.
  TailExtent readTail(DrawObject& f, uint8_t* keptTail) {
    TailExtent extent;
    switch (f.kind) {
    case ABC:
      f.textFace = in_.i16();
      f.textSize = in_.i16();
      f.textStyle = in_.i16();
      f.textLength = in_.u16();
      f.lineCount = in_.i16();
      f.escapement = in_.i16();
      extent.extension = f.textLength;
      extent.slack = TEXT_SLACK_BYTES;
      if (f.textLength == 0)
        extent.unusable = &DropCounts::emptyText;
      break;
    case LINE:
      f.x1 = in_.i16();
      f.y1 = in_.i16();
      f.x2 = in_.i16();
      f.y2 = in_.i16();
      f.arrowFlags = in_.i16();
      f.arrowStyle = in_.i16();
      extent.slack = 4;
      break;
    case CURVE:
    case SLICE:
    case PIE:
      f.startX = in_.i16();
      f.startY = in_.i16();
      f.endX = in_.i16();
      f.endY = in_.i16();
      f.ellipse.left = in_.i16();
      f.ellipse.top = in_.i16();
      f.ellipse.right = in_.i16();
      f.ellipse.bottom = in_.i16();
      break;
    case POLY:
    case UNPOLY:
    case SPLINE:
      f.pointCount = in_.i16();
      extent.impossible = f.pointCount < 0; // its length cannot be known
      extent.extension = 4 * static_cast<size_t>(f.pointCount < 0 ? 0 : f.pointCount);
      extent.slack = POINT_SLACK_BYTES;
      if (f.pointCount < 2)
        extent.unusable = &DropCounts::tooFewPoints;
      break;
    case LIST_HEAD:
      extent.slack = KIND_TAIL_BYTES;
      extent.unusable = &DropCounts::sentinelKind;
      break;
    default:
      if (isUnknownKind(f.kind))
        in_.bytes(keptTail, KIND_TAIL_BYTES);
      else
        extent.slack = KIND_TAIL_BYTES; // BOX, CRVBOX, ELLIPSE, GROUP: no tail fields
      break;
    }
    return extent;
  }

  void readExtension(DrawObject* obj) {
    if (obj->kind == ABC) {
      in_.bytes(obj->text(), obj->textLength);
      obj->text()[obj->textLength - 1] = '\0';
    } else if (isPointKind(obj->kind)) {
      Point16* points = obj->points();
      for (int i = 0; i < obj->pointCount; ++i) {
        points[i].x = in_.i16();
        points[i].y = in_.i16();
      }
    }
  }

  ByteReader& in_;
  bool version13_;
  DropCounts dropped_;
  bool ended_ = false;       // a record cut short ended the reading
  bool levelClosed_ = false; // the level last read ended with its GROUP_END
  DrawObject* unfinishedGroup_ = nullptr;
};

void writeStyle(const DrawObject* obj, ByteWriter& out) {
  out.i16(obj->bounds.left);
  out.i16(obj->bounds.top);
  out.i16(obj->bounds.right);
  out.i16(obj->bounds.bottom);
  out.i16(obj->penStyle);
  out.i16(obj->penWidth);
  out.u32(obj->penColor);
  out.i16(obj->brushStyle);
  out.i16(obj->brushHatch);
  out.u32(obj->brushColor);
  out.i16(obj->bkMode);
}

void writeTailAndExtension(const DrawObject* obj, ByteWriter& out) {
  switch (obj->kind) {
  case ABC:
    for (int16_t v : {obj->textFace, obj->textSize, obj->textStyle})
      out.i16(v);
    out.u16(obj->textLength);
    out.i16(obj->lineCount);
    out.i16(obj->escapement);
    out.bytes(obj->text(), obj->textLength);
    out.zeros(TEXT_SLACK_BYTES);
    break;
  case LINE:
    for (int16_t v : {obj->x1, obj->y1, obj->x2, obj->y2, obj->arrowFlags, obj->arrowStyle})
      out.i16(v);
    out.zeros(4);
    break;
  case CURVE:
  case SLICE:
  case PIE:
    for (int16_t v : {obj->startX, obj->startY, obj->endX, obj->endY, obj->ellipse.left,
                      obj->ellipse.top, obj->ellipse.right, obj->ellipse.bottom})
      out.i16(v);
    break;
  case POLY:
  case UNPOLY:
  case SPLINE:
    out.i16(obj->pointCount);
    for (int i = 0; i < obj->pointCount; ++i) {
      out.i16(obj->points()[i].x);
      out.i16(obj->points()[i].y);
    }
    out.zeros(POINT_SLACK_BYTES);
    break;
  default: // BOX, CRVBOX, ELLIPSE, GROUP
    out.zeros(KIND_TAIL_BYTES);
    break;
  }
}

uint16_t storedDescLength(const DrawObject* obj) { return obj->desc ? obj->descLength : 0; }

} // namespace

ReadResult readObjects(DrawObject* position, bool childMode, ByteReader& in, bool version13) {
  DrawObject* savedNext = position->next;
  DrawObject* savedSelNext = position->selNext;
  DrawObject* savedChild = position->child;
  DrawObject* last = nullptr;
  RecordReader reader(in, version13);
  ReadStatus status = reader.readLevel(position, childMode, 0, last);
  if (status != ReadStatus::Ok) {
    position->next = savedNext;
    position->selNext = savedSelNext;
    position->child = savedChild;
    return {status, nullptr, {}};
  }
  return {status, last, reader.dropped(), reader.unfinishedGroup()};
}

void writeObjectRecord(const DrawObject* obj, ByteWriter& out) {
  out.i16(obj->kind);
  writeStyle(obj, out);
  uint16_t descLength = storedDescLength(obj);
  out.u16(descLength);
  // An unknown kind gets back the words it came with; ours are written as zeros.
  const uint8_t* kept = isUnknownKind(obj->kind) ? obj->keptBytes() : nullptr;
  if (kept) {
    out.bytes(kept + KEPT_DESC_LINK, 2);
    out.bytes(obj->desc, descLength);
    out.bytes(kept + KEPT_LINKS, LINK_WORDS_BYTES);
    out.bytes(kept + KEPT_TAIL, KIND_TAIL_BYTES);
    return;
  }
  out.u16(0);
  out.bytes(obj->desc, descLength);
  out.zeros(LINK_WORDS_BYTES);
  writeTailAndExtension(obj, out);
  if (obj->kind == GROUP) {
    writeObjects(obj->child, out);
    out.u16(static_cast<uint16_t>(GROUP_END));
  }
}

void writeObjects(const DrawObject* first, ByteWriter& out) {
  for (const DrawObject* obj = first; obj; obj = obj->next)
    writeObjectRecord(obj, out);
}

size_t objectRecordSize(const DrawObject* obj) {
  size_t total = RECORD_HEADER_BYTES + storedDescLength(obj) + storedExtensionBytes(obj);
  if (obj->kind == GROUP)
    total += objectRecordsSize(obj->child) + GROUP_END_BYTES;
  return total;
}

size_t objectRecordsSize(const DrawObject* first) {
  size_t total = 0;
  for (const DrawObject* obj = first; obj; obj = obj->next)
    total += objectRecordSize(obj);
  return total;
}
