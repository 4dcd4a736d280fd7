// A drawing with every kind of object, nested groups, descriptions, multi-line
// and non-ASCII texts: what the round-trip tests and the fuzz seeds are made of.
#pragma once

#include "model/object_fixtures.h"

// Sets every style field to a distinct value, so a swapped field shows.
inline DrawObject* styled(DrawObject* obj, int seed) {
  obj->penStyle = int16_t(seed % 6);
  obj->penWidth = int16_t(seed % 7 + 1);
  obj->penColor = RGB(seed, 2 * seed, 3 * seed);
  obj->brushStyle = int16_t(seed % 4);
  obj->brushHatch = int16_t(seed % 10);
  obj->brushColor = RGB(255 - seed, seed, 7);
  obj->bkMode = int16_t(seed % 2 + 1);
  return obj;
}

inline DrawObject* described(DrawObject* obj, const char* text) {
  setDescription(obj, text);
  return obj;
}

// Returns the first object of a detached list (linked by next/prev and
// selNext) owned by the caller.
inline DrawObject* sampleDrawing() {
  DrawObject* text = makeText("Caf\xE9\r\n\x80 2", 2);
  text->textFace = FACE_TMSRMN, text->textSize = 24, text->textStyle = STYLE_BOLD;
  text->escapement = 900;
  DrawObject* line = makeLine(100, 50, 40, 80, 2);
  line->arrowFlags = ARROW_LEFT | ARROW_RIGHT, line->arrowStyle = 4;
  DrawObject* inner = makeGroup({styled(makePoly(SPLINE, {{1, 2}, {30, 40}, {-5, 60}}), 40),
                                 described(makeText("x"), "inner")});
  DrawObject* outer = makeGroup({styled(makeBox(0, 0, 10, 10, 1, ELLIPSE), 50), inner});
  return chain({
      styled(described(text, "two\r\nlines"), 1),
      styled(line, 2),
      styled(makeBox(10, 20, 30, 40), 3),
      styled(described(makeBox(11, 21, 31, 41, 0, CRVBOX), "rounded"), 4),
      styled(makeBox(-10, -20, 300, 200, 0, ELLIPSE), 5),
      styled(makeArc(CURVE, {0, 0, 100, 80}, {50, 0}, {0, 40}), 6),
      styled(makeArc(SLICE, {10, 10, 90, 70}, {90, 40}, {50, 10}), 7),
      styled(described(makeArc(PIE, {-4, -4, 4, 4}, {0, -4}, {-4, 0}), "pie"), 8),
      styled(makePoly(POLY, {{0, 0}, {10, 0}, {5, 9}}), 9),
      styled(makePoly(UNPOLY, {{-32768, 32767}, {0, 0}}), 10),
      styled(described(outer, "a group"), 11),
  });
}
