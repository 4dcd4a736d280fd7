/*
 * Looks a face code up in a fixed eight-entry table by linear search, returning the first matching
 * entry or null.
 */
#include "render/font_faces.h"

const FontFace FONT_FACES[FONT_FACE_COUNT] = {
    {60, "&Courier", "Courier New", 0, 0},     {61, "&Arial", "Arial", 0, 0},
    {62, "&Tms Rmn", "Times New Roman", 0, 0}, {63, "&Symbol", "Symbol", 2, 0x52},
    {64, "&Wingdings", "Wingdings", 4, 0},     {67, "&Roman", "Roman", 255, 0},
    {68, "&Modern", "Modern", 255, 0},         {69, "Scri&pt", "Script", 255, 0},
};

const FontFace* findFontFace(int code) {
  for (const FontFace& face : FONT_FACES)
    if (face.code == code)
      return &face;
  return nullptr;
}
