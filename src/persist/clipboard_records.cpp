/*
 * Turns objects into clipboard bytes and back. A single object, or a selNext chain, is sized with
 * objectRecordSize and written with writeObjectRecord. A GROUP_END word closes it. Reading hands
 * the bytes to readObjects after tail and drops a group whose end marker never came.
 */
#include "persist/clipboard_records.h"

#include "model/object_list.h"

size_t clipboardDataSize(const DrawObject* first, bool followSelection) {
  size_t total = 0;
  for (const DrawObject* obj = first; obj; obj = followSelection ? obj->selNext : nullptr)
    total += objectRecordSize(obj);
  // Room for the GROUP_END word that clipboardData writes after the records.
  return total + GROUP_END_BYTES;
}

void serialiseObjects(const DrawObject* first, bool followSelection, ByteWriter& out) {
  for (const DrawObject* obj = first; obj; obj = followSelection ? obj->selNext : nullptr)
    writeObjectRecord(obj, out);
}

std::vector<uint8_t> clipboardData(const DrawObject* first, bool followSelection) {
  std::vector<uint8_t> bytes(clipboardDataSize(first, followSelection));
  ByteWriter out(bytes.data(), bytes.size());
  serialiseObjects(first, followSelection, out);
  out.u16(static_cast<uint16_t>(GROUP_END));
  return bytes;
}

ReadResult deserialiseObjects(DrawObject* tail, ByteReader& in) {
  ReadResult result = readObjects(tail, false, in, false);
  if (result.status != ReadStatus::Ok || !result.unfinishedGroup)
    return result;
  DrawObject* group = result.unfinishedGroup;
  // The group's predecessor becomes the list's end again, and the group is freed with the children
  // read so far.
  DrawObject* before = group->prev;
  before->next = before->selNext = nullptr;
  group->prev = nullptr;
  freeObject(group);
  result.last = before;
  result.unfinishedGroup = nullptr;
  return result;
}
