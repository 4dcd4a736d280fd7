// A drawing as JSON for qlrtool info: its version, its settings as stored,
// what the reader dropped (every reason, 0 when none, so that scripts find
// each key), and every object with its fields under the names the program uses
// for them; an object of a kind the program does not know has its number as
// "kind". Text bytes are decoded as Windows-1252.
#pragma once

#include "cli/json_writer.h"
#include "model/draw_object.h"
#include "persist/drawing_image.h"
#include "persist/object_records.h"

// Writes the drawing whose top-level list starts at `first` (owned by the caller).
void writeDrawingJson(JsonWriter& json, const DrawingPreamble& preamble, const DropCounts& dropped,
                      const DrawObject* first);
