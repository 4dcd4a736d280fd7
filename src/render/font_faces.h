// The font faces of text objects, by face code (the Font menu's command
// numbers 60..64 and 67..69): what the font request asks for.
#pragma once

#include <cstdint>

struct FontFace {
  int16_t code;
  const char* menuText; // with its mnemonic
  const char* faceName;
  uint8_t charSet;        // 0 ANSI, 2 symbol, 4 as the Wingdings face asks, 255 OEM
  uint8_t pitchAndFamily; // 0x52 for Symbol, else 0
};

constexpr int FONT_FACE_COUNT = 8;
extern const FontFace FONT_FACES[FONT_FACE_COUNT];

// The face of `code`, or null for a code that names none (65, 66, junk).
const FontFace* findFontFace(int code);
