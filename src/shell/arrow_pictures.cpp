/*
 * Draws each arrowhead style at start-up through the ordinary object renderer, reads the result
 * back and registers it as a bitmap resource. arrowPictureLine fixes where the line runs,
 * drawArrowPicture builds a throwaway LINE object on the stack and draws it, and
 * registerArrowPictures loops over the styles. One memory DC and one pixel buffer serve every
 * style.
 */
#include "shell/arrow_pictures.h"

#include <string>
#include <vector>

#include "model/draw_object.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "render/arrowhead.h"
#include "render/object_renderer.h"
#include "resources/arrow_heads_template.h"

ArrowPictureLine arrowPictureLine(int width, int height) {
  // The tip one pixel in from the right edge, the line through the middle row.
  const int y = height / 2;
  // For a 40 x 15 picture: y = 7, tail (1, 7), tip (38, 7).
  return {{1, y}, {width - 2, y}};
}

void drawArrowPicture(HDC dc, int width, int height, int style) {
  const ArrowPictureLine at = arrowPictureLine(width, height);
  // Value-initialised, so every field not set below stays zero.
  DrawObject line{};
  line.kind = LINE;
  line.penStyle = PS_SOLID;
  line.penColor = RGB(0, 0, 0);
  line.bkMode = OPAQUE;
  line.x1 = static_cast<int16_t>(at.tail.x);
  line.y1 = static_cast<int16_t>(at.tail.y);
  line.x2 = static_cast<int16_t>(at.tip.x);
  line.y2 = static_cast<int16_t>(at.tip.y);
  line.arrowFlags = ARROW_RIGHT;
  line.arrowStyle = static_cast<int16_t>(style);
  drawObject(dc, &line);
}

void registerArrowPictures() {
  GetDialogBaseUnits(); // the base units need the window system
  // The size is in dialog units; MapDialogRect turns it into pixels matching the picture controls.
  RECT size{0, 0, ARROW_PICTURE_CX, ARROW_PICTURE_CY};
  MapDialogRect(nullptr, &size);
  const int width = size.right, height = size.bottom;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc)
    return;
  // Every picture has the same size, so one buffer is reused for all styles.
  std::vector<COLORREF> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int style = 0; style < ARROW_STYLE_COUNT; ++style) {
    HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    // A style whose bitmap cannot be made is skipped, and its resource is not registered.
    if (!bitmap)
      continue;
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    drawArrowPicture(dc, width, height, style);
    // Row-major, top row first: pixel (x, y) lands at y * width + x.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels[static_cast<size_t>(y * width + x)] = GetPixel(dc, x, y);
    // The old bitmap goes back into the DC before this one is deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    // Style 0 becomes "ARROW1", style 5 "ARROW6".
    registerBitmapResource(("ARROW" + std::to_string(style + 1)).c_str(), width, height,
                           pixels.data());
  }
  DeleteDC(dc);
}
