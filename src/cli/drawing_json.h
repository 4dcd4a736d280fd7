// A drawing as JSON for qlrtool info: its version, its settings as stored, and
// every object with its fields under the names the program uses for them.
// Text bytes are decoded as Windows-1252.
#pragma once

#include "cli/json_writer.h"
#include "model/draw_object.h"
#include "persist/drawing_image.h"

// Writes the drawing whose top-level list starts at `first` (owned by the caller).
void writeDrawingJson(JsonWriter& json, const DrawingPreamble& preamble, const DrawObject* first);
