/*
 * Builds the GDI font for a text object and sizes the object's bounds from it. createTextFont
 * fills a LOGFONT from the face table. measureText walks the same lines that drawing uses, through
 * forEachTextLine, and keeps the largest width and height. fitTextBounds selects the font into a
 * measuring context, measures, releases both, then grows the bounds from the anchor according to
 * the escapement.
 */
#include "render/text_font.h"

#include <cstring>

#include "platform/gdi_raii.h"
#include "render/font_faces.h"
#include "render/measuring_dc.h"
#include "render/text_lines.h"

HFONT createTextFont(int face, int size, int style, int escapement) {
  const FontFace* info = findFontFace(face);
  // An unknown face code takes Arial's entry instead.
  if (!info)
    info = findFontFace(FACE_ARIAL);
  LOGFONT lf{};
  lf.lfHeight = size;
  lf.lfWidth = 0;
  lf.lfEscapement = escapement;
  // Orientation equal to escapement turns each character along with the line.
  lf.lfOrientation = escapement;
  lf.lfWeight = style == STYLE_BOLD ? 700 : 400;
  lf.lfItalic = style == STYLE_ITALIC ? 1 : 0;
  lf.lfUnderline = style == STYLE_UNDERLINE ? 1 : 0;
  lf.lfStrikeOut = 0;
  lf.lfCharSet = info->charSet;
  lf.lfPitchAndFamily = info->pitchAndFamily;
  // Copying one byte less than the buffer leaves its last byte zero from the value-initialised
  // LOGFONT, so the face name stays terminated.
  std::strncpy(lf.lfFaceName, info->faceName, sizeof lf.lfFaceName - 1);
  return CreateFontIndirect(&lf);
}

TextExtent measureText(HDC dc, const DrawObject* text) {
  // Compared as unsigned 16-bit numbers, as the extents come packed in a DWORD.
  unsigned width = 0, height = 0;
  forEachTextLine(text, [&](const char* line, int length) {
    DWORD extent = GetTextExtent(dc, line, length);
    if (LOWORD(extent) > width)
      width = LOWORD(extent);
    if (HIWORD(extent) > height)
      height = HIWORD(extent);
  });
  return {int(width), int(height)};
}

void fitTextBounds(HWND window, DrawObject* text) {
  TextExtent e{};
  {
    GdiObjectHolder font(
        createTextFont(text->textFace, text->textSize, text->textStyle, text->escapement));
    MeasuringDC dc(window);
    SelectedObject selected(dc.get(), font.get());
    e = measureText(dc.get(), text);
  }

  int lines = text->lineCount > 0 ? text->lineCount : 1;
  Bounds16& b = text->bounds;
  bool roman = text->textFace >= FACE_ROMAN && text->textFace <= FACE_SCRIPT;
  // Any other escapement leaves the bounds as they were. Example at 0: width 50, height 12 and 3
  // lines give right = left + 50 and bottom = top + 36.
  switch (text->escapement) {
  case 0:
  case 1800:
    b.right = int16_t(b.left + e.width);
    b.bottom = int16_t(b.top + e.height * lines);
    break;
  case 900:
  case 2700:
    // Roman, Modern and Script measure the turned string: their extent is
    // already the turned box of one line.
    if (roman) {
      b.right = int16_t(b.left + e.width * lines);
      b.bottom = int16_t(b.top + e.height);
    } else {
      // These faces report the unturned extent, so width and height swap: the lines stack along x
      // and the string runs down y.
      b.right = int16_t(b.left + e.height * lines);
      b.bottom = int16_t(b.top + e.width);
    }
    break;
  default:
    break;
  }
}
