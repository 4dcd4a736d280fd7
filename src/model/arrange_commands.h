// Structural editing of the drawing list through the selection chain.
#pragma once

#include "model/draw_object.h"

// Unlinks every object of the chain from `first` through selNext from the
// drawing list (moving drawingTail back when the tail goes) and frees them,
// groups with their members. A chain that starts at a LIST_HEAD is left alone.
// The caller clears the selection afterwards.
void deleteSelection(DrawObject* first);
