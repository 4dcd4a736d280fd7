/*
 * Checks createTextFont, measureText and fitTextBounds against GDI's own figures. createTextFont
 * maps a face number, size, style flags and escapement onto a LOGFONT, which is read back with
 * GetObject; unknown faces fall back to Arial. measureText must report the widest line's width and
 * a single line's height. fitTextBounds keeps the left and top of the bounds and sets right and
 * bottom from those extents, depending on the direction and on whether the face already measures
 * turned text.
 */
#include "render/text_font.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "model/object_fixtures.h"
#include "raster_surface.h"

namespace {

TEST(TextFont, RequestFollowsFaceAndStyle) {
  struct Row {
    int face, size, style, escapement;
    int weight, italic, underline, charSet, pitch;
    const char* faceName;
  } rows[] = {
      {61, 13, STYLE_NORMAL, 0, 400, 0, 0, 0, 0, "Arial"},
      {60, 20, STYLE_BOLD, 900, 700, 0, 0, 0, 0, "Courier New"},
      {62, 13, STYLE_ITALIC, 0, 400, 1, 0, 0, 0, "Times New Roman"},
      {63, 13, STYLE_UNDERLINE, 2700, 400, 0, 1, 2, 0x52, "Symbol"},
      {64, 13, STYLE_NORMAL, 0, 400, 0, 0, 4, 0, "Wingdings"},
      {69, 13, STYLE_NORMAL, 1800, 400, 0, 0, 255, 0, "Script"},
      {65, 13, STYLE_NORMAL, 0, 400, 0, 0, 0, 0, "Arial"}, // no such face
  };
  // Face 65 has no mapping and must come out like face 61, Arial with default fields.
  for (const Row& r : rows) {
    HFONT font = createTextFont(r.face, r.size, r.style, r.escapement);
    LOGFONT lf;
    ASSERT_EQ(GetObject(font, sizeof lf, &lf), int(sizeof lf)) << r.face;
    EXPECT_EQ(lf.lfHeight, r.size) << r.face;
    EXPECT_EQ(lf.lfEscapement, r.escapement) << r.face;
    // The escapement is written into both lfEscapement and lfOrientation, so characters turn with
    // the line.
    EXPECT_EQ(lf.lfOrientation, r.escapement) << r.face;
    EXPECT_EQ(lf.lfWeight, r.weight) << r.face;
    EXPECT_EQ(lf.lfItalic, r.italic) << r.face;
    EXPECT_EQ(lf.lfUnderline, r.underline) << r.face;
    EXPECT_EQ(lf.lfCharSet, r.charSet) << r.face;
    EXPECT_EQ(lf.lfPitchAndFamily, r.pitch) << r.face;
    EXPECT_STREQ(lf.lfFaceName, r.faceName);
    DeleteObject(font);
  }
}

// GetTextExtent of `s` in the text object's font, unmapped.
SIZE extentOf(const DrawObject* obj, const char* s) {
  // A fresh surface with the object's own font, so the extent does not depend on what measureText
  // left selected. GetTextExtent packs the width into the low word and the height into the high
  // word.
  RasterSurface surface(8, 8);
  HFONT font = createTextFont(obj->textFace, obj->textSize, obj->textStyle, obj->escapement);
  HGDIOBJ old = SelectObject(surface.dc(), font);
  DWORD e = GetTextExtent(surface.dc(), s, int(std::strlen(s)));
  SelectObject(surface.dc(), old);
  DeleteObject(font);
  return {LOWORD(e), HIWORD(e)};
}

TEST(TextFont, MeasureTakesTheWidestLine) {
  DrawObject* obj = makeText("Hi\r\nHello there\r\nyo", 3);
  RasterSurface surface(8, 8);
  // measureText takes the font already selected in the DC, so the caller must select it first and
  // restore the old one afterwards.
  HFONT font = createTextFont(FACE_ARIAL, 13, STYLE_NORMAL, 0);
  HGDIOBJ old = SelectObject(surface.dc(), font);
  TextExtent e = measureText(surface.dc(), obj);
  SelectObject(surface.dc(), old);
  DeleteObject(font);
  SIZE widest = extentOf(obj, "Hello there");
  EXPECT_EQ(e.width, widest.cx);
  // The height is that of one line, not the sum of the three.
  EXPECT_EQ(e.height, widest.cy);
  EXPECT_GT(e.width, extentOf(obj, "Hi").cx);
  freeObject(obj);
}

TEST(TextFont, FitBoundsByDirectionWhateverTheZoom) {
  struct Row {
    int face, escapement;
    // Turned: the width runs down and the lines stack along x. The stroke
    // faces (Roman, Modern, Script) measure the turned string already.
    bool swapped;
  } rows[] = {
      {FACE_ARIAL, 0, false},    {FACE_ARIAL, 1800, false}, {FACE_ARIAL, 900, true},
      {FACE_TMSRMN, 2700, true}, {FACE_ROMAN, 900, false},  {FACE_SCRIPT, 2700, false},
  };
  for (const Row& r : rows) {
    DrawObject* obj = makeText("Hi\r\nyo", 2);
    obj->textFace = int16_t(r.face), obj->escapement = int16_t(r.escapement);
    // Only left and top matter; right and bottom are recomputed. With two lines of width w and
    // height h, escapement 0 gives a right of 20 + w and a bottom of 30 + 2h.
    obj->bounds = {20, 30, 0, 0};
    SIZE hi = extentOf(obj, "Hi"), yo = extentOf(obj, "yo");
    int w = std::max(hi.cx, yo.cx), h = std::max(hi.cy, yo.cy);
    Bounds16 want;
    if (r.escapement == 0 || r.escapement == 1800)
      want = {20, 30, int16_t(20 + w), int16_t(30 + 2 * h)};
    else if (r.swapped)
      want = {20, 30, int16_t(20 + 2 * h), int16_t(30 + w)};
    else
      want = {20, 30, int16_t(20 + 2 * w), int16_t(30 + h)};
    // A null DC: fitTextBounds must measure without a caller's DC.
    fitTextBounds(nullptr, obj);
    EXPECT_EQ(obj->bounds, want) << "face " << r.face << " escapement " << r.escapement;
    freeObject(obj);
  }
}

TEST(TextFont, OtherDirectionsLeaveBoundsAlone) {
  DrawObject* obj = makeText("Hi", 1);
  obj->bounds = {1, 2, 3, 4};
  // Only 0, 900, 1800 and 2700 are fitted; 450 leaves the bounds untouched.
  obj->escapement = 450;
  fitTextBounds(nullptr, obj);
  EXPECT_EQ(obj->bounds, (Bounds16{1, 2, 3, 4}));
  freeObject(obj);
}

} // namespace
