// Description files: for every described top-level object of a drawing, in
// drawing order, its centre and its description on a line of plain text
// ("%d, %d: " then the text and CR LF). The file is written whole through
// persist/file_bytes.h, so a failed write leaves an older file as it was.
// Nothing reads these files back. Nothing here talks to the user: the result
// carries the file's name and fileMessages() gives the texts to show.
#pragma once

#include <string>

#include "model/draw_object.h"
#include "persist/drawing_file.h"

// The file's bytes for the top-level list that starts at `first` (null when the
// drawing is empty). Objects inside groups are not visited; a group's own
// description gives one entry at the centre of the group's bounds.
std::string descriptionFileBytes(const DrawObject* first);

// Writes those bytes into `path`, replacing a file that is there. CANNOT_CREATE
// or CANNOT_WRITE on failure.
SaveResult writeDescriptionFile(const char* path, const DrawObject* first);

// The name offered for the description file of the drawing called
// `drawingName`: the first 15 characters of its name without the folder, from
// the first "." on replaced by ".txt" ("plan.qlr" gives "plan.txt"; a name
// without "." stays as it is).
std::string suggestedDescriptionName(const std::string& drawingName);
