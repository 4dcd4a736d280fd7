// LOGFONT to an installed face: the Windows face names map to metric-compatible or
// look-alike faces (Liberation for Arial, Times New Roman and Courier New; the Symbol
// and Wingdings faces of fonts-wine; URW and DejaVu fall-backs for the vector faces
// Roman, Modern and Script). A positive height is the cell height (ascent + descent),
// a negative one the character height (the em), in device pixels.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

#include "platform/gdi/face_layout.h"
#include "platform/gdi/text_cache.h"
#include "platform/gdi_types.h"

namespace gdi {

struct RealizedFont {
  enum class Encoding { Windows1252, SymbolLatin1, SymbolPrivateUse };
  QFont font;
  int ascent = 0, descent = 0; // device pixels; their sum is the cell height
  int internalLeading = 0, externalLeading = 0;
  int aveCharWidth = 0, maxCharWidth = 0;
  Encoding encoding = Encoding::Windows1252;
  // The stroke faces of Windows 3.x (Roman, Modern, Script): their extents are
  // measured in the rotated frame.
  bool vectorFace = false;
  bool trueType = true;
  bool fixedPitch = false;
  // The installed face at this size when strings may be shaped and drawn from it
  // directly: a copy of one face per family, weight and slant, which spares the
  // toolkit realizing (and querying the font configuration for) every size. The
  // pixels are those of the QFont path. Invalid otherwise.
  QRawFont face;
  // Which strings may be placed from the face without the toolkit's layout; set
  // with `face`, shared by its sizes.
  const FaceLayout* layout = nullptr;
  // The strings drawn and measured with this font.
  mutable TextCache texts;
};

// The font for `lf` at `deviceHeight` (lfHeight mapped to device pixels). Cached;
// the reference stays valid for the program's run.
const RealizedFont& realizeFont(const LOGFONT& lf, int deviceHeight, bool antialias);

// The text bytes as characters of the font's encoding.
QString decodeText(const char* text, int length, const RealizedFont& font);

// The installed family chosen for a Windows face name (for tests and messages).
QString familyForFace(const char* faceName, BYTE charSet, BYTE pitchAndFamily);

// Waits for FontPreload's reading of the font configuration, if one runs. Before
// the toolkit or the program itself asks fontconfig anything.
void waitForFontPreload();

// Creates the QGuiApplication that fonts and painters need when the program has
// none yet (command-line tools, tests): offscreen unless the environment chooses a
// platform, and offscreen whatever it chooses after useHeadlessGraphics.
void ensureGuiApplication();

} // namespace gdi
