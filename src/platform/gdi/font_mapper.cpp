#include "platform/gdi/font_mapper.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <map>
#include <memory>
#include <string>
#include <strings.h>
#include <system_error>
#include <thread>
#include <tuple>

#include "platform/codepage.h"
#include "platform/gdi.h"

namespace gdi {

namespace {

// FontPreload's thread, while one may run.
std::thread preloader;

// fonts-wine keeps its faces out of fontconfig's path; the program loads them itself,
// all of them together before the first font is realized: a face that lacks a
// character falls back on another installed one, and these are among them.
void loadWineFaces() {
  static bool loaded = false;
  if (loaded)
    return;
  waitForFontPreload();
  loaded = true;
  for (const char* file :
       {"symbol.ttf", "wingding.ttf", "system.ttf", "ms_sans_serif.ttf", "fixedsys.ttf"})
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                      QString::fromLatin1(file));
}

struct FaceRule {
  const char* windowsFace;
  const char* families[4]; // in order of preference
  bool vector;
  bool trueType;
};

const FaceRule kFaceRules[] = {
    {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}, false, true},
    {"Helv", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans", nullptr}, false, false},
    {"Helvetica", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans", nullptr}, false, false},
    {"Times New Roman", {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"}, false, true},
    {"Tms Rmn", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif", nullptr}, false, false},
    {"Times", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif", nullptr}, false, false},
    {"Courier New",
     {"Liberation Mono", "Cousine", "Nimbus Mono PS", "DejaVu Sans Mono"},
     false,
     true},
    {"Courier", {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono", nullptr}, false, false},
    {"Symbol", {"Symbol", "Standard Symbols PS", "DejaVu Serif", nullptr}, false, true},
    {"Wingdings", {"Wingdings", "D050000L", "DejaVu Sans", nullptr}, false, true},
    {"Roman", {"C059", "Nimbus Roman", "Liberation Serif", "DejaVu Serif"}, true, false},
    {"Modern", {"URW Gothic", "Nimbus Sans", "Liberation Sans", "DejaVu Sans"}, true, false},
    {"Script", {"Z003", "URW Chancery L", "DejaVu Serif", nullptr}, true, false},
    {"System", {"System", "Liberation Sans", "DejaVu Sans", nullptr}, false, false},
    {"MS Sans Serif", {"MS Sans Serif", "Liberation Sans", "DejaVu Sans", nullptr}, false, false},
    {"Fixedsys", {"Fixedsys", "Liberation Mono", "DejaVu Sans Mono", nullptr}, false, false},
    {"Terminal", {"Fixedsys", "Liberation Mono", "DejaVu Sans Mono", nullptr}, false, false},
};

// By the family bits of lfPitchAndFamily when the face is unknown.
const FaceRule kFamilyRules[] = {
    {"", {"Liberation Sans", "DejaVu Sans", nullptr, nullptr}, false, true},      // don't care
    {"", {"Liberation Serif", "DejaVu Serif", nullptr, nullptr}, false, true},    // FF_ROMAN
    {"", {"Liberation Sans", "DejaVu Sans", nullptr, nullptr}, false, true},      // FF_SWISS
    {"", {"Liberation Mono", "DejaVu Sans Mono", nullptr, nullptr}, false, true}, // FF_MODERN
    {"", {"Z003", "DejaVu Serif", nullptr, nullptr}, false, true},                // FF_SCRIPT
    {"", {"Liberation Sans", "DejaVu Sans", nullptr, nullptr}, false, true},      // FF_DECORATIVE
};

const FaceRule& ruleFor(const char* faceName, BYTE charSet, BYTE pitchAndFamily) {
  for (const FaceRule& rule : kFaceRules)
    if (strcasecmp(rule.windowsFace, faceName) == 0)
      return rule;
  if (charSet == SYMBOL_CHARSET)
    return kFaceRules[8];
  if ((pitchAndFamily & 3) == 1) // FIXED_PITCH
    return kFamilyRules[3];
  const int family = (pitchAndFamily >> 4) & 7;
  return kFamilyRules[family < 6 ? family : 0];
}

// The installed family named `name`, possibly listed with its foundry ("Z003 [urw]");
// the OpenType cut of the URW faces is preferred to their Type 1 cut.
QString findFamily(const QStringList& families, const QString& name) {
  QString found;
  for (const QString& family : families) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    const QString base = bracket < 0 ? family : family.left(bracket);
    if (base.compare(name, Qt::CaseInsensitive) != 0)
      continue;
    if (bracket < 0 || family.endsWith(QLatin1String("[urw]")))
      return family;
    if (found.isEmpty())
      found = family;
  }
  return found;
}

// The family chosen for a rule, looked up once: the font database lists every
// installed family, and a drawing realizes many fonts of the same few rules.
const QString& installedFamily(const FaceRule& rule) {
  static std::map<const FaceRule*, QString> chosen;
  if (auto it = chosen.find(&rule); it != chosen.end())
    return it->second;
  const QStringList families = QFontDatabase::families();
  QString found;
  for (const char* candidate : rule.families) {
    if (!candidate || !found.isEmpty())
      break;
    found = findFamily(families, QString::fromLatin1(candidate));
  }
  if (found.isEmpty())
    found = QString::fromLatin1(rule.families[0]);
  return chosen.emplace(&rule, found).first->second;
}

// Glyphs from this size on are filled as outlines, not copied from the glyph cache
// (for the rotations text is drawn at, which keep areas).
constexpr int kLargestCachedGlyphs = 64;

// What a family in one weight and slant gives every size: ascent and descent per em,
// measured once at a large size, and the face itself when text can be shaped and
// drawn from it directly (see RealizedFont::face).
struct FaceProportions {
  double ascent = 0.9, descent = 0.2;
  QRawFont face; // invalid when only the QFont path is known to give the right pixels
  std::unique_ptr<FaceLayout> layout; // with face
  bool fixedPitch = false;            // of the family, whatever the size
  bool faceChecked = false;
};

// Whether the installed style of `font`'s face is exactly the weight and slant asked
// for; if not, the toolkit emboldens or slants the face itself.
bool installedStyleMatches(const QFont& font) {
  const QFontInfo info(font);
  const QString family = font.family(), style = info.styleName();
  return QFontDatabase::weight(family, style) == font.weight() &&
         QFontDatabase::italic(family, style) == font.italic();
}

// The face to copy for every size of `font`, if sizes of an outline face may be
// drawn through copies (a bitmap face draws other pixels that way). A copy keeps
// its original's emboldening, which the toolkit gives a face without a bold style
// below 64 pixels only; so a style the toolkit makes is copied from a size below
// that, as are all the sizes that use copies.
QRawFont faceToCopy(QFont font) {
  if (!QFontDatabase::isSmoothlyScalable(font.family(), QFontInfo(font).styleName()))
    return {};
  if (!installedStyleMatches(font))
    font.setPixelSize(kLargestCachedGlyphs - 1);
  return QRawFont::fromFont(font);
}

const FaceProportions& proportions(const QFont& base) {
  static std::map<QString, FaceProportions> cache;
  const QString key = base.family() + QString::number(base.weight()) +
                      (base.italic() ? QStringLiteral("i") : QString());
  auto it = cache.find(key);
  if (it == cache.end()) {
    QFont big(base);
    big.setPixelSize(1000);
    const QFontMetricsF m(big);
    FaceProportions p;
    if (m.ascent() + m.descent() > 0) {
      p.ascent = m.ascent() / 1000.0;
      p.descent = m.descent() / 1000.0;
    }
    it = cache.emplace(key, std::move(p)).first;
  }
  FaceProportions& p = it->second;
  if (!p.faceChecked && (base.styleStrategy() & QFont::NoAntialias)) {
    p.faceChecked = true;
    QFont big(base);
    big.setUnderline(false);
    big.setStrikeOut(false);
    big.setPixelSize(1000);
    p.face = faceToCopy(big);
    if (p.face.isValid()) {
      p.fixedPitch = QFontInfo(big).fixedPitch();
      p.layout = std::make_unique<FaceLayout>(big, p.face); // a size the toolkit has realized
    }
  }
  return p;
}

std::unique_ptr<RealizedFont> buildFont(const LOGFONT& lf, int deviceHeight, bool antialias) {
  ensureGuiApplication();
  loadWineFaces();
  auto rf = std::make_unique<RealizedFont>();
  const FaceRule& rule = ruleFor(lf.lfFaceName, lf.lfCharSet, lf.lfPitchAndFamily);
  QFont font(installedFamily(rule));
  font.setWeight(
      static_cast<QFont::Weight>(lf.lfWeight > 0 ? std::clamp(lf.lfWeight, 1, 1000) : FW_NORMAL));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  font.setKerning(false); // Windows 3.x placed characters by their advance widths only
  font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
  const FaceProportions& shape = proportions(font);
  const double asc = shape.ascent, desc = shape.descent;
  // lfHeight > 0: the cell height; < 0: the em; 0: a default cell of 16 pixels.
  int cell = deviceHeight > 0 ? deviceHeight : deviceHeight == 0 ? 16 : 0;
  int em = 0;
  if (cell > 0) {
    em = std::max(1, static_cast<int>(std::lround(cell / (asc + desc))));
  } else {
    em = -deviceHeight;
    cell = std::max(1, static_cast<int>(std::lround(em * (asc + desc))));
  }
  font.setPixelSize(em);
  rf->font = font;
  rf->ascent = static_cast<int>(std::lround(cell * asc / (asc + desc)));
  rf->descent = cell - rf->ascent;
  rf->internalLeading = std::max(0, cell - em);
  if (!antialias && shape.face.isValid() && !lf.lfStrikeOut && em < kLargestCachedGlyphs &&
      qEnvironmentVariableIsEmpty("QT_MAX_CACHED_GLYPH_SIZE")) {
    // Glyphs too large for the toolkit's glyph cache are filled as outlines, and
    // strike-outs placed, differently for glyph runs: those fonts keep the QFont path.
    rf->face = shape.face;
    rf->face.setPixelSize(em);
    rf->layout = shape.layout.get();
    rf->externalLeading = std::max(0, qRound(rf->face.leading()));
    rf->aveCharWidth = qRound(rf->face.averageCharWidth());
    rf->maxCharWidth = qRound(rf->face.maxCharWidth());
    rf->fixedPitch = shape.fixedPitch;
  } else {
    const QFontMetrics m(font);
    rf->externalLeading = std::max(0, m.leading());
    rf->aveCharWidth = m.averageCharWidth();
    rf->maxCharWidth = m.maxWidth();
    rf->fixedPitch = QFontInfo(font).fixedPitch();
  }
  rf->vectorFace = rule.vector || lf.lfCharSet == OEM_CHARSET;
  rf->trueType = rule.trueType;
  const QString family = font.family();
  if (family == QLatin1String("Symbol"))
    rf->encoding = RealizedFont::Encoding::SymbolLatin1; // fonts-wine maps the codes as Latin-1
  else if (family == QLatin1String("Wingdings"))
    rf->encoding = RealizedFont::Encoding::SymbolPrivateUse;
  return rf;
}

} // namespace

const RealizedFont& realizeFont(const LOGFONT& lf, int deviceHeight, bool antialias) {
  using Key = std::tuple<std::string, int, int, int, int, int, int, int, bool>;
  static std::map<Key, std::unique_ptr<RealizedFont>> cache;
  const Key key{std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)),
                deviceHeight,
                lf.lfWeight,
                lf.lfItalic,
                lf.lfUnderline,
                lf.lfStrikeOut,
                lf.lfCharSet,
                lf.lfPitchAndFamily,
                antialias};
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.emplace(key, buildFont(lf, deviceHeight, antialias)).first;
  return *it->second;
}

QString decodeText(const char* text, int length, const RealizedFont& font) {
  if (!text || length <= 0)
    return {};
  switch (font.encoding) {
  case RealizedFont::Encoding::SymbolLatin1:
    return QString::fromLatin1(text, length);
  case RealizedFont::Encoding::SymbolPrivateUse: {
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
      out.append(QChar(0xF000 + static_cast<unsigned char>(text[i])));
    return out;
  }
  default:
    return QString::fromStdString(
        windows1252ToUtf8(std::string_view(text, static_cast<size_t>(length))));
  }
}

QString familyForFace(const char* faceName, BYTE charSet, BYTE pitchAndFamily) {
  ensureGuiApplication();
  loadWineFaces();
  return installedFamily(ruleFor(faceName ? faceName : "", charSet, pitchAndFamily));
}

void waitForFontPreload() {
  if (preloader.joinable())
    preloader.join();
}

} // namespace gdi

// fontconfig loads its configuration once per process, whichever thread asks
// first; the toolkit then finds it loaded.
FontPreload::FontPreload() {
  if (gdi::preloader.joinable())
    return;
  try {
    gdi::preloader = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the toolkit reads it when it first needs it.
  }
}

FontPreload::~FontPreload() { gdi::waitForFontPreload(); }
