// Refitting a text object's bounds to its font and text. Measuring text needs a
// device context, which the model does not have: the commands that turn or
// restyle texts take a fitter from the caller, who measures on the canvas.
#pragma once

#include <functional>

#include "model/draw_object.h"

using TextFitter = std::function<void(DrawObject* text)>;
