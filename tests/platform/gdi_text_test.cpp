// Fonts and text: the face mapping, the cell height, text without anti-aliasing, the
// opaque cell, escapement, Windows-1252 and symbol bytes, extents under zoom.
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "gdi_test_support.h"
#include "platform/gdi/font_mapper.h"

using namespace gditest;

namespace {

HFONT makeFont(const char* face, int height, int escapement = 0, BYTE charSet = ANSI_CHARSET,
               int weight = FW_NORMAL) {
  return CreateFont(height, 0, escapement, escapement, weight, 0, 0, 0, charSet, 0, 0, 0, 0, face);
}

class Text : public RasterTest {
protected:
  Text() : RasterTest(96, 96) {}
  // Bounding box of the pixels that are not white.
  RECT ink() const {
    RECT r{999, 999, -1, -1};
    const auto px = pixels();
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (px[static_cast<size_t>(y) * width_ + x] != kWhite) {
          r.left = std::min(r.left, x), r.top = std::min(r.top, y);
          r.right = std::max(r.right, x + 1), r.bottom = std::max(r.bottom, y + 1);
        }
    return r;
  }
};

// The eight face codes' names, each with the cell height asked for.
const char* const kFaces[] = {"Courier New", "Arial", "Times New Roman", "Symbol",
                              "Wingdings",   "Roman", "Modern",          "Script"};

TEST_F(Text, PositiveHeightIsTheCellHeightForEveryFace) {
  for (const char* face : kFaces)
    for (int height : {8, 13, 20, 48}) {
      HFONT font = makeFont(face, height);
      HGDIOBJ old = SelectObject(dc, font);
      TEXTMETRIC tm;
      ASSERT_TRUE(GetTextMetrics(dc, &tm));
      EXPECT_EQ(tm.tmHeight, height) << face;
      EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << face;
      EXPECT_GE(tm.tmInternalLeading, 0) << face;
      EXPECT_EQ(HIWORD(GetTextExtent(dc, "Hi", 2)), height) << face;
      SelectObject(dc, old);
      DeleteObject(font);
    }
}

TEST_F(Text, HeightsAndExtentsAreLogicalUnits) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, 4, 4);
  SetViewportExt(dc, 1, 1);
  HFONT font = makeFont("Arial", 40);
  SelectObject(dc, font);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  EXPECT_EQ(tm.tmHeight, 40);
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint(dc, "Hello", 5, &size));
  EXPECT_EQ(size.cx % 4, 0); // a whole number of device pixels
  EXPECT_GT(size.cx, 40);
  EXPECT_EQ(size.cy, 40);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST_F(Text, RasterTextHasNoAntialiasingAndOpaqueFillsTheCell) {
  HFONT font = makeFont("Times New Roman", 24);
  SelectObject(dc, font);
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  SetBkMode(dc, OPAQUE);
  TextOut(dc, 10, 20, "Wag", 3);
  auto px = pixels();
  std::set<COLORREF> colours(px.begin(), px.end());
  EXPECT_EQ(colours, (std::set<COLORREF>{kWhite, kRed, kBlue}));
  const DWORD extent = GetTextExtent(dc, "Wag", 3);
  EXPECT_EQ(ink(), (RECT{10, 20, 10 + LOWORD(extent), 20 + 24})); // the cell, top-left at (x, y)
  // TRANSPARENT leaves the background; the ROP2 does not apply to text.
  PatBlt(dc, 0, 0, 96, 96, WHITENESS);
  SetBkMode(dc, TRANSPARENT);
  SetROP2(dc, R2_NOP);
  TextOut(dc, 10, 20, "Wag", 3);
  px = pixels();
  colours = std::set<COLORREF>(px.begin(), px.end());
  EXPECT_EQ(colours, (std::set<COLORREF>{kWhite, kRed}));
  const RECT r = ink();
  EXPECT_GE(r.left, 10);
  EXPECT_GE(r.top, 20);
  EXPECT_LE(r.bottom, 44);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

// Escapement 900 turns the text counter-clockwise about its top-left reference
// point: the line runs upward and its cell lies to the right of the point.
TEST_F(Text, EscapementRotatesCounterClockwiseAboutTheReferencePoint) {
  HFONT font = makeFont("Arial", 20, 900);
  SelectObject(dc, font);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kBlue);
  TextOut(dc, 30, 80, "Long", 4);
  const RECT r = ink();
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.right, 50);
  EXPECT_EQ(r.bottom, 80);
  EXPECT_LT(r.top, 60);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST_F(Text, AlignmentMovesTheReferencePoint) {
  HFONT font = makeFont("Arial", 20);
  SelectObject(dc, font);
  SetBkColor(dc, kBlue);
  const int width = LOWORD(GetTextExtent(dc, "Ab", 2));
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  struct Case {
    UINT align;
    RECT cell;
  };
  const Case cases[] = {
      {TA_LEFT | TA_TOP, {40, 40, 40 + width, 60}},
      {TA_RIGHT | TA_TOP, {40 - width, 40, 40, 60}},
      {TA_LEFT | TA_BOTTOM, {40, 20, 40 + width, 40}},
      {TA_LEFT | TA_BASELINE, {40, 40 - tm.tmAscent, 40 + width, 60 - tm.tmAscent}},
  };
  for (const Case& c : cases) {
    PatBlt(dc, 0, 0, 96, 96, WHITENESS);
    SetTextAlign(dc, c.align);
    TextOut(dc, 40, 40, "Ab", 2);
    EXPECT_EQ(ink(), c.cell) << c.align;
  }
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

// The stroke faces measure the turned string; TrueType faces the unturned one.
TEST_F(Text, VectorFacesMeasureRotatedExtents) {
  HFONT flatFont = makeFont("Roman", 20, 0, OEM_CHARSET);
  HFONT upFont = makeFont("Roman", 20, 900, OEM_CHARSET);
  HFONT upArial = makeFont("Arial", 20, 900);
  SelectObject(dc, flatFont);
  const DWORD flat = GetTextExtent(dc, "Roman", 5);
  SelectObject(dc, upFont);
  const DWORD up = GetTextExtent(dc, "Roman", 5);
  EXPECT_EQ(LOWORD(up), HIWORD(flat));
  EXPECT_EQ(HIWORD(up), LOWORD(flat));
  SelectObject(dc, upArial);
  EXPECT_EQ(HIWORD(GetTextExtent(dc, "Roman", 5)), 20);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(flatFont);
  DeleteObject(upFont);
  DeleteObject(upArial);
}

// Renders `bytes` in `face` and returns the picture of the ink.
std::string render(HDC dc, const char* face, BYTE charSet, const char* bytes) {
  HFONT font = makeFont(face, 32, 0, charSet);
  SelectObject(dc, font);
  PatBlt(dc, 0, 0, 96, 96, WHITENESS);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 4, 4, bytes, static_cast<int>(std::strlen(bytes)));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
  std::vector<COLORREF> px;
  int w = 0, h = 0;
  getDCPixels(dc, &w, &h, &px);
  std::string out;
  for (COLORREF c : px)
    out += c == kWhite ? '.' : '#';
  return out;
}

TEST_F(Text, BytesAreWindows1252AndSymbolFacesUseTheirOwnCodes) {
  // 0x80 is the euro sign in Windows-1252: something is drawn, and not the "?" of a
  // failed conversion.
  const std::string euro = render(dc, "Arial", ANSI_CHARSET, "\x80");
  EXPECT_NE(euro.find('#'), std::string::npos);
  EXPECT_NE(euro, render(dc, "Arial", ANSI_CHARSET, "?"));
  EXPECT_EQ(render(dc, "Arial", ANSI_CHARSET, "\xE9"), render(dc, "Arial", ANSI_CHARSET, "\xE9"));
  // "a" in Symbol is alpha, not the Latin letter of a text face.
  EXPECT_NE(render(dc, "Symbol", SYMBOL_CHARSET, "a"),
            render(dc, "Times New Roman", ANSI_CHARSET, "a"));
  // Wingdings 0x6C is a filled circle: ink, and no Latin "l".
  const std::string circle = render(dc, "Wingdings", SYMBOL_CHARSET, "l");
  EXPECT_NE(circle.find('#'), std::string::npos);
  EXPECT_NE(circle, render(dc, "Arial", ANSI_CHARSET, "l"));
}

// Each face code draws in a face of its own (Roman, Modern and Script included).
TEST_F(Text, TheEightFacesAreDistinct) {
  const BYTE charSets[] = {ANSI_CHARSET,   ANSI_CHARSET, ANSI_CHARSET, SYMBOL_CHARSET,
                           SYMBOL_CHARSET, OEM_CHARSET,  OEM_CHARSET,  OEM_CHARSET};
  std::set<std::string> pictures;
  for (size_t i = 0; i < std::size(kFaces); ++i)
    pictures.insert(render(dc, kFaces[i], charSets[i], "Abgl"));
  EXPECT_EQ(pictures.size(), std::size(kFaces));
}

// A string drawn again is painted from what its first drawing left (its stamp), so
// it must come out exactly as the first time: turned, clipped, cut by the surface's
// edge, opaque or not, in faces with overhangs and underlines. Each row's string is
// new to its font, so the first drawing is a fresh one.
TEST_F(Text, TextDrawnAgainLooksExactlyAsTheFirstTime) {
  struct Row {
    const char* face;
    BYTE charSet;
    int height, escapement, mode;
    bool italicUnderline;
    POINT at;
    RECT clip; // empty: none
  } rows[] = {
      {"Arial", ANSI_CHARSET, 20, 0, OPAQUE, false, {5, 8}, {}},
      {"Times New Roman", ANSI_CHARSET, 23, 0, TRANSPARENT, true, {-9, 70}, {}},
      {"Courier New", ANSI_CHARSET, 17, 900, OPAQUE, true, {40, 90}, {}},
      {"Arial", ANSI_CHARSET, 9, 2700, TRANSPARENT, false, {60, 3}, {}},
      {"Times New Roman", ANSI_CHARSET, 31, 1800, OPAQUE, false, {90, 60}, {}},
      {"Script", OEM_CHARSET, 26, 0, OPAQUE, true, {3, 30}, {7, 33, 41, 47}},
      {"Symbol", SYMBOL_CHARSET, 21, 900, OPAQUE, false, {80, 94}, {70, 40, 93, 90}},
      {"Wingdings", SYMBOL_CHARSET, 19, 2700, TRANSPARENT, false, {30, -6}, {}},
      {"Arial", ANSI_CHARSET, 40, 0, OPAQUE, true, {50, 50}, {51, 52, 200, 61}},
      {"Courier New", ANSI_CHARSET, 15, 1800, TRANSPARENT, true, {70, 100}, {20, 80, 60, 95}},
  };
  int serial = 0;
  for (const Row& r : rows) {
    const std::string text = "Wafj" + std::to_string(serial++) + "Q";
    HFONT font = CreateFont(r.height, 0, r.escapement, r.escapement, FW_NORMAL, r.italicUnderline,
                            r.italicUnderline, 0, r.charSet, 0, 0, 0, 0, r.face);
    std::vector<COLORREF> drawn[3];
    for (auto& picture : drawn) {
      PatBlt(dc, 0, 0, 96, 96, WHITENESS);
      const int saved = SaveDC(dc);
      if (r.clip.right > r.clip.left)
        IntersectClipRect(dc, r.clip.left, r.clip.top, r.clip.right, r.clip.bottom);
      SelectObject(dc, font);
      SetBkMode(dc, r.mode);
      SetBkColor(dc, kBlue);
      SetTextColor(dc, kRed);
      TextOut(dc, r.at.x, r.at.y, text.data(), static_cast<int>(text.size()));
      RestoreDC(dc, saved);
      picture = pixels();
    }
    DeleteObject(font);
    EXPECT_NE(std::count(drawn[0].begin(), drawn[0].end(), kRed), 0) << r.face;
    EXPECT_EQ(drawn[1], drawn[0]) << r.face << " " << r.escapement;
    EXPECT_EQ(drawn[2], drawn[0]) << r.face << " " << r.escapement;
  }
}

// Raster text of an outline face is shaped and drawn from one face per weight and
// slant; it must come out as the toolkit draws the realized QFont itself: the same
// pixels and widths, for the faces, styles, sizes and angles the drawing offers,
// with characters the face lacks and sizes past the glyph cache among them. The
// last column says whether the string is shaped from the face's copy.
TEST_F(Text, RasterTextIsTheToolkitsTextOfTheRealizedFont) {
  struct Row {
    const char* face;
    BYTE charSet;
    int height, weight, escapement;
    bool italic, underline;
    const char* text;
    bool fromFace;
  } rows[] = {
      {"Arial", ANSI_CHARSET, 13, FW_NORMAL, 0, false, false, "Quillora fi 123", true},
      {"Arial", ANSI_CHARSET, 20, FW_BOLD, 900, false, true, "Hello AV Wj", true},
      {"Times New Roman", ANSI_CHARSET, 17, FW_NORMAL, 2700, true, true, "world Te\xe9\xdf", true},
      {"Times New Roman", ANSI_CHARSET, 9, FW_BOLD, 1800, true, false, "abc \x80\x85", true},
      {"Courier New", ANSI_CHARSET, 24, FW_NORMAL, 450, false, true, "Text 123", true},
      {"Courier New", ANSI_CHARSET, 14, FW_NORMAL, 0, false, true, "Text 123", true},
      {"Courier New", ANSI_CHARSET, 11, FW_BOLD, 0, true, false, "\x81\x8d\x7f abc", false},
      {"Symbol", SYMBOL_CHARSET, 19, FW_NORMAL, 0, false, false, "abgdQ", true},
      // Styles the toolkit makes by emboldening and slanting the one installed style.
      {"Symbol", SYMBOL_CHARSET, 15, FW_BOLD, 900, false, true, "abgdQ", true},
      {"Symbol", SYMBOL_CHARSET, 12, FW_NORMAL, 2700, true, false, "Quillora", true},
      {"Symbol", SYMBOL_CHARSET, 23, FW_BOLD, 1800, true, false, "abc 123", true},
      // Characters another installed face has.
      {"Symbol", SYMBOL_CHARSET, 16, FW_BOLD, 0, false, false,
       "a\xa0\xa4\xb5"
       "b",
       false},
      // Characters no installed face has: the face's missing glyph either way.
      {"Wingdings", SYMBOL_CHARSET, 21, FW_NORMAL, 0, false, false, "JKL\xe8", true},
      {"Wingdings", SYMBOL_CHARSET, 17, FW_BOLD, 0, false, true, "Quillora", true},
      {"Wingdings", SYMBOL_CHARSET, 14, FW_NORMAL, 900, true, false, "Hello world", true},
      {"Times New Roman", ANSI_CHARSET, 110, FW_NORMAL, 0, false, false, "Bgw", false},
  };
  for (const Row& r : rows) {
    HFONT font = CreateFont(r.height, 0, r.escapement, r.escapement, r.weight, r.italic,
                            r.underline, 0, r.charSet, 0, 0, 0, 0, r.face);
    const std::string text = r.text;
    PatBlt(dc, 0, 0, 96, 96, WHITENESS);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const int at = r.escapement == 0 ? 4 : 40; // turned text about the middle
    TextOut(dc, at, at, text.data(), static_cast<int>(text.size()));
    SIZE extent{};
    GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);

    LOGFONT lf{};
    GetObject(font, sizeof lf, &lf);
    const gdi::RealizedFont& realized = gdi::realizeFont(lf, r.height, false);
    const QString decoded = gdi::decodeText(text.data(), static_cast<int>(text.size()), realized);
    QImage expected(96, 96, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.translate(at, at);
      painter.rotate(-r.escapement / 10.0);
      painter.setFont(realized.font);
      painter.setPen(Qt::black);
      painter.drawText(QPointF(0, realized.ascent), decoded);
    }
    const auto drawn = pixels();
    int differing = 0;
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x)
        differing += (drawn[static_cast<size_t>(y) * 96 + x] == kWhite) !=
                     (expected.pixel(x, y) == QColor(Qt::white).rgb());
    EXPECT_EQ(differing, 0) << r.face << " " << r.height << " " << r.escapement;
    EXPECT_EQ(!realized.texts.lookup(text, realized).glyphs.isEmpty(), r.fromFace)
        << r.face << " " << r.text;
    if (r.escapement == 0) {
      EXPECT_EQ(extent.cx, QFontMetrics(realized.font).horizontalAdvance(decoded)) << r.face;
    }
    DeleteObject(font);
  }
}

// A string the toolkit's layout was seen to place by design advances at one size is
// placed without it at every size: glyphs, positions and width must be the layout's
// at each size, for every face that is copied, in its four weights and slants.
TEST_F(Text, StringsPlacedWithoutTheLayoutSitWhereTheLayoutPutsThem) {
  std::string all;
  for (int c = 0x20; c <= 0xFF; ++c)
    if (c < 0x7F || c >= 0xA0)
      all += static_cast<char>(c);
  int placedStrings = 0;
  for (const char* face : kFaces) {
    const BYTE charSet = std::strcmp(face, "Symbol") == 0 || std::strcmp(face, "Wingdings") == 0
                             ? SYMBOL_CHARSET
                             : ANSI_CHARSET;
    for (int style = 0; style < 4; ++style) {
      LOGFONT lf{};
      lf.lfWeight = style & 1 ? FW_BOLD : FW_NORMAL;
      lf.lfItalic = style & 2 ? 1 : 0;
      lf.lfCharSet = charSet;
      std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
      for (int height : {-1, -5, -8, -11, -13, -17, -24, -37, -50, -63}) {
        const gdi::RealizedFont& font = gdi::realizeFont(lf, height, false);
        if (!font.layout)
          continue;
        for (const std::string& bytes :
             {all, std::string("Quillora fi ffl 123"), std::string("  a b  ")}) {
          const QString text = gdi::decodeText(bytes.data(), static_cast<int>(bytes.size()), font);
          if (!font.layout->placesAlike(text))
            continue;
          ++placedStrings;
          const gdi::PlacedGlyphs placed = font.layout->place(text, font.face);
          QTextLayout layout(text, font.font);
          layout.beginLayout();
          const QTextLine line = layout.createLine();
          layout.endLayout();
          QList<quint32> glyphs;
          QList<QPointF> positions;
          for (const QGlyphRun& run : layout.glyphRuns())
            glyphs += run.glyphIndexes(), positions += run.positions();
          SCOPED_TRACE(std::string(face) + " style " + std::to_string(style) + " height " +
                       std::to_string(height));
          EXPECT_EQ(placed.glyphs, glyphs);
          EXPECT_EQ(placed.positions, positions);
          EXPECT_EQ(placed.advance, line.horizontalAdvance());
        }
      }
    }
  }
  EXPECT_GT(placedStrings, 100); // the check lets most strings through
}

// Text at 180 degrees keeps its pixels for each place it was drawn at; one string
// drawn at more places than are kept still comes out as the first time at each.
TEST_F(Text, UpsideDownTextAtManyPlacesLooksAsTheFirstTime) {
  HFONT font = CreateFont(14, 0, 1800, 1800, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  SelectObject(dc, font);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kBlue);
  SetTextColor(dc, kRed);
  auto drawAt = [&](int place) {
    PatBlt(dc, 0, 0, 96, 96, WHITENESS);
    TextOut(dc, 20 + place * 3, 20 + place * 3, "Upside 180", 10);
    return pixels();
  };
  // Twenty places, more than are kept: the first ones are forgotten; the others are
  // drawn twice more (their pixels kept, then used), the first ones again.
  std::vector<std::vector<COLORREF>> first;
  for (int place = 0; place < 20; ++place)
    first.push_back(drawAt(place));
  for (int round = 0; round < 2; ++round)
    for (int place = 4; place < 20; ++place)
      ASSERT_EQ(drawAt(place), first[place]) << "place " << place;
  for (int place = 0; place < 4; ++place)
    ASSERT_EQ(drawAt(place), first[place]) << "place " << place;
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST_F(Text, TextFaceAndMetricsOfTheSelectedFont) {
  HFONT font = makeFont("Courier New", 16, 0, ANSI_CHARSET, FW_BOLD);
  SelectObject(dc, font);
  char face[LF_FACESIZE];
  EXPECT_EQ(GetTextFace(dc, sizeof face, face), 11);
  EXPECT_STREQ(face, "Courier New");
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_GT(tm.tmAveCharWidth, 0);
  // A fixed-pitch face: every character advances alike.
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "iiii", 4)), LOWORD(GetTextExtent(dc, "WWWW", 4)));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

} // namespace
