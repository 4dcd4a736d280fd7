// The clipboard's private data: the records of the copied objects in copy order
// (drawing-file records, groups with their children and GROUP_END), then one closing
// GROUP_END word. No header, no count. The data comes from whatever program last set
// the clipboard, so it is read with the drawing file's record reader and its rules
// (object_records.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/draw_object.h"
#include "persist/object_records.h"

// What is copied: `first` and, with `followSelection`, every object after it on the
// selection chain (selNext); without it `first` alone.
size_t clipboardDataSize(const DrawObject* first, bool followSelection);

// Writes the records of the copied objects (without the closing word) into `out`.
void serialiseObjects(const DrawObject* first, bool followSelection, ByteWriter& out);

// The whole private data: the records and the closing word.
std::vector<uint8_t> clipboardData(const DrawObject* first, bool followSelection);

// Reads records from `in` up to the closing word or the end of the data and links
// them after `tail`, the last object of a list, as readObjects does. A first-level
// group whose records were cut short is dropped with its children (counted as cut
// short): a paste adds whole objects only. On failure nothing is linked.
ReadResult deserialiseObjects(DrawObject* tail, ByteReader& in);
