#include "canvas/canvas_state.h"

CanvasState canvasState;
