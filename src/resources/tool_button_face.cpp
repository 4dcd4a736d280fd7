#include "resources/tool_button_face.h"

#include <cassert>

#include "resources/vga_palette.h"

namespace {

constexpr int LAST = TOOL_BUTTON_SIZE - 1;

void fill(BitmapResource& face, uint8_t color) { face.pixels.assign(face.pixels.size(), color); }

void set(BitmapResource& face, int x, int y, uint8_t color) {
  face.pixels[static_cast<size_t>(y * face.width + x)] = color;
}

// Two-pixel frame: `outerTopLeft` on row 0 and column 0, `innerTopLeft` one
// pixel in; the same for the bottom-right edges. The top-left colours win at
// the two corners where the edges meet, as they do on raised buttons.
void drawBevel(BitmapResource& face, uint8_t outerTopLeft, uint8_t innerTopLeft,
               uint8_t outerBottomRight, uint8_t innerBottomRight) {
  for (int i = 0; i <= LAST; ++i) {
    set(face, i, LAST, outerBottomRight);
    set(face, LAST, i, outerBottomRight);
  }
  for (int i = 1; i < LAST; ++i) {
    set(face, i, LAST - 1, innerBottomRight);
    set(face, LAST - 1, i, innerBottomRight);
  }
  for (int i = 0; i < LAST; ++i) {
    set(face, i, 0, outerTopLeft);
    set(face, 0, i, outerTopLeft);
  }
  for (int i = 1; i < LAST - 1; ++i) {
    set(face, i, 1, innerTopLeft);
    set(face, 1, i, innerTopLeft);
  }
}

} // namespace

BitmapResource drawToolButton(const ArtGrid& symbol, ButtonLook look) {
  assert(symbol.width <= TOOL_BUTTON_SIZE - 6 && symbol.height <= TOOL_BUTTON_SIZE - 6);
  BitmapResource face{TOOL_BUTTON_SIZE, TOOL_BUTTON_SIZE,
                      std::vector<uint8_t>(TOOL_BUTTON_SIZE * TOOL_BUTTON_SIZE)};
  const bool raised = look == ButtonLook::Raised;
  fill(face, look == ButtonLook::Kept ? VGA_BLACK : VGA_LIGHT_GREY);
  if (raised)
    drawBevel(face, VGA_WHITE, face.at(2, 2), VGA_BLACK, VGA_DARK_GREY);
  else
    drawBevel(face, VGA_DARK_GREY, VGA_BLACK, VGA_WHITE, face.at(2, 2));

  // A pushed-in button shows its symbol one pixel right and down.
  const int shift = raised ? 0 : 1;
  const int left = (TOOL_BUTTON_SIZE - symbol.width) / 2 + shift;
  const int top = (TOOL_BUTTON_SIZE - symbol.height) / 2 + shift;
  const uint8_t ink = raised ? VGA_BLACK : VGA_WHITE;
  for (int y = 0; y < symbol.height; ++y)
    for (int x = 0; x < symbol.width; ++x)
      if (symbol.at(x, y) != 0)
        set(face, left + x, top + y, ink);
  return face;
}
