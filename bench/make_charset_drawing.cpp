// Writes a drawing of every character code in every face, style and direction,
// for comparing the text pixels of two builds (scripts/compare_render_pixels.sh):
// make_charset_drawing PREFIX [SIZE] writes PREFIX-60.qlr to PREFIX-69.qlr, one
// drawing per face (a drawing is at most 2047 units across), each holding the
// four styles in the four directions. Each text object holds the codes 0x20 to
// 0xFF as seven lines of 32, and an eighth line of the control codes other than
// CR and LF; objects alternate opaque and transparent over a band of colour, so
// the opaque cells show.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "platform/gdi_types.h"

namespace {

std::string charsetText() {
  std::string text;
  for (int line = 0; line < 7; ++line) {
    for (int c = 0x20 + 32 * line; c < 0x40 + 32 * line; ++c)
      text += static_cast<char>(c);
    text += "\r\n";
  }
  for (int c = 1; c < 0x20; ++c)
    if (c != '\r' && c != '\n')
      text += static_cast<char>(c);
  return text;
}

constexpr int kLines = 8;

// The face's sixteen objects in a 4 x 4 grid of square cells.
bool writeFace(const std::string& path, int16_t face, int size, const std::string& text) {
  static constexpr int16_t STYLES[] = {STYLE_NORMAL, STYLE_BOLD, STYLE_ITALIC, STYLE_UNDERLINE};
  static constexpr int16_t DIRECTIONS[] = {0, 900, 1800, 2700};
  constexpr int kCell = 500, kColumns = 4;
  DrawObject* head = newObject(LIST_HEAD, 0);
  DrawObject* tail = head;
  auto append = [&](DrawObject* obj) {
    tail->next = obj, obj->prev = tail;
    tail = obj;
  };
  int index = 0;
  for (int16_t style : STYLES)
    for (int16_t direction : DIRECTIONS) {
      const int x = (index % kColumns) * kCell, y = (index / kColumns) * kCell;
      if (index % 2 == 0) {
        // A band under the opaque ones.
        DrawObject* band = newObject(BOX, 0);
        band->bounds = {int16_t(x), int16_t(y + kCell / 4), int16_t(x + kCell - 1),
                        int16_t(y + kCell / 2)};
        band->penStyle = PS_NULL, band->penWidth = 0, band->penColor = RGB(0, 0, 0);
        band->brushStyle = BS_SOLID, band->brushHatch = 0, band->brushColor = RGB(255, 220, 0);
        band->bkMode = OPAQUE;
        append(band);
      }
      DrawObject* obj = newObject(ABC, int(text.size()) + 1);
      std::memcpy(obj->text(), text.data(), text.size());
      obj->lineCount = kLines;
      obj->textFace = face;
      obj->textSize = int16_t(size);
      obj->textStyle = style;
      obj->escapement = direction;
      obj->penColor = RGB(0, 0, 128);
      obj->brushColor = RGB(255, 255, 255);
      obj->bkMode = int16_t(index % 2 == 0 ? OPAQUE : TRANSPARENT);
      const int along = 20 * size, across = kLines * size * 3 / 2;
      const bool turned = direction == 900 || direction == 2700;
      obj->bounds = {int16_t(x + 8), int16_t(y + 8), int16_t(x + 8 + (turned ? across : along)),
                     int16_t(y + 8 + (turned ? along : across))};
      append(obj);
      ++index;
    }
  DrawingSettings settings;
  settings.drawingWidth = kColumns * kCell;
  settings.drawingHeight = (index + kColumns - 1) / kColumns * kCell;
  const bool ok = writeDrawingFile(path.c_str(), settings, head->next).ok();
  freeObjects(head, Links::NEXT);
  return ok;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_charset_drawing PREFIX [SIZE]\n");
    return 2;
  }
  const int size = argc == 3 ? std::atoi(argv[2]) : 12;
  if (size < 4 || size > 24) {
    std::fprintf(stderr, "make_charset_drawing: SIZE from 4 to 24\n");
    return 2;
  }
  static constexpr int16_t FACES[] = {FACE_COURIER,   FACE_ARIAL, FACE_TMSRMN, FACE_SYMBOL,
                                      FACE_WINGDINGS, FACE_ROMAN, FACE_MODERN, FACE_SCRIPT};
  const std::string text = charsetText();
  for (int16_t face : FACES)
    if (!writeFace(std::string(argv[1]) + "-" + std::to_string(face) + ".qlr", face, size, text))
      return 1;
  return 0;
}
