// The tests' sample drawings:
// - makeSampleDrawing(): a small drawing with every kind, every fill, every pen
//   style and arrowhead, text in every direction and nested groups, 320 by 240
//   drawing units: the subject of the golden pictures and the picture commands;
// - makeRecordSample(): every kind with every style field set to a distinct
//   value, descriptions, multi-line and non-ASCII texts, extreme coordinates and
//   nested groups: what the file round trips and the fuzz seeds are made of.
#pragma once

#include <initializer_list>
#include <string>

#include "model/object_fixtures.h"
#include "platform/gdi_types.h"

constexpr int SAMPLE_WIDTH = 320, SAMPLE_HEIGHT = 240;

namespace sample {

struct Fill {
  int style, hatch;
  COLORREF color;
};

inline DrawObject* styled(DrawObject* obj, int penStyle, int penWidth, COLORREF penColor, Fill fill,
                          int bkMode = OPAQUE) {
  obj->penStyle = int16_t(penStyle), obj->penWidth = int16_t(penWidth), obj->penColor = penColor;
  obj->brushStyle = int16_t(fill.style), obj->brushHatch = int16_t(fill.hatch);
  obj->brushColor = fill.color, obj->bkMode = int16_t(bkMode);
  return obj;
}

inline DrawObject* text(const std::string& s, int lines, int face, int size, int style,
                        int escapement, Bounds16 bounds, COLORREF color, int bkMode) {
  DrawObject* obj = makeText(s, lines);
  obj->textFace = int16_t(face), obj->textSize = int16_t(size), obj->textStyle = int16_t(style);
  obj->escapement = int16_t(escapement), obj->bounds = bounds;
  obj->penColor = color, obj->bkMode = int16_t(bkMode);
  return obj;
}

inline DrawObject* arrowLine(int x1, int y1, int x2, int y2, int style, int flags, int penStyle,
                             int width, COLORREF color) {
  DrawObject* obj = styled(makeLine(x1, y1, x2, y2, width), penStyle, width, color, {1, 0, 0});
  obj->arrowStyle = int16_t(style), obj->arrowFlags = int16_t(flags);
  return obj;
}

} // namespace sample

// The drawing as a list after a new LIST_HEAD, which the caller owns (free it
// with freeObjects(head, Links::NEXT)).
inline DrawObject* makeSampleDrawing() {
  using namespace sample;
  const COLORREF black = RGB(0, 0, 0), red = RGB(192, 0, 0), blue = RGB(0, 0, 160),
                 green = RGB(0, 128, 0), teal = RGB(0, 128, 128), purple = RGB(128, 0, 128);
  const Fill hollow{1, 0, 0};
  DrawObject* head = newObject(LIST_HEAD, 0);
  DrawObject* tail = head;
  auto add = [&](DrawObject* obj) { tail->next = obj, obj->prev = tail, tail = obj; };

  // Every fill: solid, hollow, the six hatches, the ten patterns.
  const Fill fills[] = {{0, 0, teal}, hollow,       {2, 0, blue}, {2, 1, blue}, {2, 2, blue},
                        {2, 3, blue}, {2, 4, blue}, {2, 5, blue}, {3, 0, red},  {3, 1, red},
                        {3, 2, red},  {3, 3, red},  {3, 4, red},  {3, 5, red},  {3, 6, red},
                        {3, 7, red},  {3, 8, red},  {3, 9, red}};
  for (int i = 0; i < 18; ++i)
    add(styled(makeBox(6 + 17 * i, 6, 20 + 17 * i, 20), PS_SOLID, 0, black, fills[i]));

  // Every shape kind, with wide and styled outlines.
  add(styled(makeBox(6, 30, 46, 70, 0, CRVBOX), PS_SOLID, 3, blue, {2, 4, green}));
  add(styled(makeBox(54, 30, 104, 70, 0, ELLIPSE), PS_DASH, 4, red, {3, 3, blue}));
  add(styled(makeArc(CURVE, {112, 30, 162, 80}, {162, 55}, {137, 30}), PS_SOLID, 2, purple,
             hollow));
  add(styled(makeArc(SLICE, {150, 30, 200, 80}, {150, 55}, {200, 55}), PS_DOT, 0, black,
             {2, 5, red}, TRANSPARENT));
  add(styled(makeArc(PIE, {200, 30, 250, 80}, {225, 80}, {250, 55}), PS_SOLID, 0, black,
             {0, 0, RGB(255, 200, 0)}));
  add(styled(makePoly(POLY, {{260, 30}, {314, 40}, {270, 75}, {300, 75}, {262, 45}}), PS_DASHDOT, 0,
             green, {3, 6, purple}));
  add(styled(makePoly(UNPOLY, {{6, 90}, {30, 80}, {40, 110}, {70, 85}}), PS_DASHDOTDOT, 0, blue,
             hollow));
  add(styled(makePoly(SPLINE, {{80, 110}, {95, 80}, {120, 112}, {140, 80}}), PS_SOLID, 2, red,
             hollow));
  add(styled(makePoly(SPLINE, {{150, 85}, {190, 110}}), PS_SOLID, 0, black, hollow));
  add(styled(makeBox(200, 88, 240, 112), PS_NULL, 0, black, {0, 0, RGB(160, 200, 255)}));
  add(styled(makeBox(220, 95, 260, 118), PS_SOLID, 0, black, {2, 2, red}, TRANSPARENT));

  // Arrowheads: six styles, both ends, styled and wide lines, every direction.
  for (int s = 0; s < 6; ++s)
    add(arrowLine(10 + 50 * s, 130, 50 + 50 * s, 140, s, ARROW_RIGHT | ARROW_LEFT,
                  s % 2 ? PS_DASH : PS_SOLID, s == 5 ? 3 : 1, s % 2 ? blue : black));
  add(arrowLine(280, 150, 280, 110, 1, ARROW_RIGHT, PS_SOLID, 0, green));
  add(arrowLine(300, 110, 270, 120, 2, ARROW_LEFT, PS_DOT, 2, purple));

  // Text: faces, styles, directions, several lines, transparent and opaque.
  add(text("Quillora", 1, FACE_ARIAL, 16, STYLE_NORMAL, 0, {6, 150, 70, 168}, black, OPAQUE));
  add(text("Bold Times", 1, FACE_TMSRMN, 14, STYLE_BOLD, 0, {6, 170, 80, 184}, red, OPAQUE));
  add(text("italic\r\ncourier", 2, FACE_COURIER, 12, STYLE_ITALIC, 0, {6, 188, 70, 212}, blue,
           TRANSPARENT));
  add(text("underlined", 1, FACE_ARIAL, 13, STYLE_UNDERLINE, 0, {6, 216, 80, 229}, green, OPAQUE));
  add(styled(makeBox(90, 150, 170, 230), PS_SOLID, 0, black, {3, 1, RGB(200, 200, 200)}));
  add(text("up", 1, FACE_ARIAL, 13, STYLE_NORMAL, 900, {95, 160, 108, 180}, black, TRANSPARENT));
  add(text("down\r\nturn", 2, FACE_ARIAL, 13, STYLE_NORMAL, 2700, {110, 160, 136, 196}, blue,
           OPAQUE));
  add(text("upside", 1, FACE_TMSRMN, 13, STYLE_NORMAL, 1800, {125, 200, 165, 213}, red, OPAQUE));
  add(text("abc", 1, FACE_SYMBOL, 14, STYLE_NORMAL, 0, {140, 160, 165, 174}, purple, TRANSPARENT));

  // Nested groups.
  DrawObject* inner =
      makeGroup({styled(makeBox(250, 200, 280, 230, 0, ELLIPSE), PS_SOLID, 0, blue, {3, 8, green}),
                 styled(makeBox(265, 190, 310, 210), PS_SOLID, 2, red, hollow)});
  add(makeGroup({styled(makeBox(190, 170, 240, 230), PS_SOLID, 1, black, {2, 3, teal}), inner,
                 arrowLine(190, 235, 310, 235, 4, ARROW_RIGHT, PS_SOLID, 1, black)}));
  return head;
}

namespace sample {

// Sets every style field to a distinct value, so a swapped field shows.
inline DrawObject* distinctlyStyled(DrawObject* obj, int seed) {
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

} // namespace sample

// Returns the first object of a detached list (linked by next/prev and
// selNext) owned by the caller.
inline DrawObject* makeRecordSample() {
  using namespace sample;
  DrawObject* text = makeText("Caf\xE9\r\n\x80 2", 2);
  text->textFace = FACE_TMSRMN, text->textSize = 24, text->textStyle = STYLE_BOLD;
  text->escapement = 900;
  DrawObject* line = makeLine(100, 50, 40, 80, 2);
  line->arrowFlags = ARROW_LEFT | ARROW_RIGHT, line->arrowStyle = 4;
  DrawObject* inner =
      makeGroup({distinctlyStyled(makePoly(SPLINE, {{1, 2}, {30, 40}, {-5, 60}}), 40),
                 described(makeText("x"), "inner")});
  DrawObject* outer = makeGroup({distinctlyStyled(makeBox(0, 0, 10, 10, 1, ELLIPSE), 50), inner});
  return chain({
      distinctlyStyled(described(text, "two\r\nlines"), 1),
      distinctlyStyled(line, 2),
      distinctlyStyled(makeBox(10, 20, 30, 40), 3),
      distinctlyStyled(described(makeBox(11, 21, 31, 41, 0, CRVBOX), "rounded"), 4),
      distinctlyStyled(makeBox(-10, -20, 300, 200, 0, ELLIPSE), 5),
      distinctlyStyled(makeArc(CURVE, {0, 0, 100, 80}, {50, 0}, {0, 40}), 6),
      distinctlyStyled(makeArc(SLICE, {10, 10, 90, 70}, {90, 40}, {50, 10}), 7),
      distinctlyStyled(described(makeArc(PIE, {-4, -4, 4, 4}, {0, -4}, {-4, 0}), "pie"), 8),
      distinctlyStyled(makePoly(POLY, {{0, 0}, {10, 0}, {5, 9}}), 9),
      distinctlyStyled(makePoly(UNPOLY, {{-32768, 32767}, {0, 0}}), 10),
      distinctlyStyled(described(outer, "a group"), 11),
  });
}
