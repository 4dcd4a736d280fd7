// Structural editing of the drawing list through the selection chain.
#pragma once

#include "model/document.h"

// Unlinks every selected object from the drawing list and frees them, groups
// with their members, and empties the selection.
void deleteSelection(Document& doc);
