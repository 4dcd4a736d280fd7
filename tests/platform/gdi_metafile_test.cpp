// Recording metafiles: what is recorded, playback into a raster DC giving the same
// pixels as drawing there directly, the player's mapping, and the SVG, PNG and PDF
// pictures.
#include <cstring>
#include <fstream>
#include <iterator>

#include "gdi_test_support.h"

using namespace gditest;

namespace {

// Every kind of call the renderer makes, with created objects deleted at the end.
void drawScene(HDC dc) {
  // Eight rows of two bytes each: only the first byte of a row holds its eight pixels, because
  // monochrome bitmap rows are padded to an even number of bytes.
  const uint8_t rows[16] = {0xE3, 0, 0xF3, 0, 0x37, 0, 0x06, 0, 0x60, 0, 0xEC, 0, 0xCF, 0, 0xC7, 0};
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
  HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 90, 0));
  HPEN dashed = CreatePen(PS_DASHDOT, 0, kBlue);
  HBRUSH hatch = CreateHatchBrush(HS_BDIAGONAL, kRed);
  // The brush is made from the bitmap, and the bitmap is deleted only after the brush.
  HBRUSH pattern = CreatePatternBrush(bits);
  HFONT font = CreateFont(14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  // The DC's own objects are kept so they can be selected back before the created ones are
  // deleted, leaving none of those selected when deleted.
  HGDIOBJ oldPen = SelectObject(dc, wide);
  HGDIOBJ oldBrush = SelectObject(dc, hatch);
  HGDIOBJ oldFont = SelectObject(dc, font);
  // OPAQUE while the hatch brush and then the dash-dot pen are in use, so hatch and dash gaps get
  // the background colour; TRANSPARENT from the chord on leaves such gaps untouched.
  SetBkMode(dc, OPAQUE);
  Rectangle(dc, 4, 4, 40, 30);
  RoundRect(dc, 44, 4, 90, 30, 12, 10);
  SelectObject(dc, dashed);
  SetTextColor(dc, RGB(120, 0, 120));
  SelectObject(dc, pattern);
  Ellipse(dc, 4, 34, 50, 70);
  Pie(dc, 52, 34, 92, 74, 92, 34, 52, 74);
  SetBkMode(dc, TRANSPARENT);
  Chord(dc, 4, 74, 44, 110, 44, 110, 4, 74);
  Arc(dc, 48, 78, 92, 110, 92, 94, 70, 78);
  const POINT star[] = {{70, 112}, {80, 140}, {55, 122}, {85, 122}, {60, 140}};
  Polygon(dc, star, 5);
  Polyline(dc, star, 5);
  MoveTo(dc, 2, 140);
  LineTo(dc, 50, 118);
  // One XOR line continuing from the position the previous LineTo left, then copy mode again for
  // the pixel, the pattern strip and the text.
  SetROP2(dc, R2_XORPEN);
  SelectObject(dc, wide);
  LineTo(dc, 20, 145);
  SetROP2(dc, R2_COPYPEN);
  SetPixel(dc, 1, 1, kRed);
  // Fills the strip x 94..97, y 0..39 with the selected pattern brush.
  PatBlt(dc, 94, 0, 4, 40, PATCOPY);
  // The count of 10 covers the eight letters, the space and one byte above ASCII.
  TextOut(dc, 10, 150, "Quillora \xE9", 10);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
  DeleteObject(wide);
  DeleteObject(dashed);
  DeleteObject(hatch);
  DeleteObject(pattern);
  DeleteObject(font);
  DeleteObject(bits);
}

// Null file name gives a memory metafile; the caller owns the handle and must delete it.
HMETAFILE recordScene() {
  HDC recorder = CreateMetaFile(nullptr);
  drawScene(recorder);
  return CloseMetaFile(recorder);
}

class MetaFile : public RasterTest {
protected:
  MetaFile() : RasterTest(100, 170) {}
};

TEST_F(MetaFile, PlaybackGivesTheSamePixelsAsDrawingDirectly) {
  // Both DCs get the same mapping before drawing, so the recorded logical calls must land on the
  // same device pixels; e.g. at zoom 2, with the window extent left at 1, logical (4,4) lands at
  // (3 + 4*2, -2 + 4*2) = (11,6).
  for (int zoom : {1, 2}) {
    HDC direct = createRasterDC(100 * zoom, 170 * zoom);
    HDC played = createRasterDC(100 * zoom, 170 * zoom);
    for (HDC target : {direct, played}) {
      SetMapMode(target, MM_ANISOTROPIC);
      SetViewportExt(target, zoom, zoom);
      SetViewportOrg(target, 3, -2);
    }
    drawScene(direct);
    // The scene sets no window of its own, so playback keeps the player's viewport mapping.
    HMETAFILE mf = recordScene();
    ASSERT_TRUE(PlayMetaFile(played, mf));
    std::vector<COLORREF> a, b;
    int w = 0, h = 0;
    getDCPixels(direct, &w, &h, &a);
    getDCPixels(played, &w, &h, &b);
    EXPECT_EQ(a, b) << "zoom " << zoom;
    if (a != b) {
      savePngOnFailure(direct);
      savePngOnFailure(played);
    }
    DeleteMetaFile(mf);
    DeleteDC(direct);
    DeleteDC(played);
  }
}

TEST_F(MetaFile, RecordsLogicalCallsWithCopiesOfTheObjects) {
  HDC recorder = CreateMetaFile(nullptr);
  ASSERT_NE(recorder, nullptr);
  SetWindowExt(recorder, 860, 640);
  SetWindowOrg(recorder, -20, -20);
  HPEN pen = CreatePen(PS_SOLID, 2, kBlue);
  HGDIOBJ old = SelectObject(recorder, pen);
  EXPECT_EQ(old, GetStockObject(BLACK_PEN));
  Rectangle(recorder, 10, 20, 31, 41);
  const POINT tri[] = {{1, 2}, {3, 4}, {5, 0}};
  Polygon(recorder, tri, 3);
  TextOut(recorder, 5, 6, "Hi", 2);
  SelectObject(recorder, old);
  DeleteObject(pen); // the metafile keeps its own copy
  HMETAFILE mf = CloseMetaFile(recorder);
  ASSERT_NE(mf, nullptr);
  // Pen colours print as COLORREF hex 0x00BBGGRR, so kBlue shows as ff0000. The last entry is the
  // reselected stock pen, recorded by style, width and colour rather than by handle.
  const std::vector<std::string> expected = {
      "SetWindowExt 860 640",
      "SetWindowOrg -20 -20",
      "SelectPen style=0 width=2 color=ff0000",
      "Rectangle 10 20 31 41",
      "Polygon 3: (1,2) (3,4) (5,0)",
      "TextOut 5 6 \"Hi\"",
      "SelectPen style=0 width=0 color=000000",
  };
  EXPECT_EQ(listMetaFile(mf), expected);
  EXPECT_EQ(CreateMetaFile("file.wmf"), nullptr); // only memory metafiles
  EXPECT_TRUE(DeleteMetaFile(mf));
}

// The metafile sets its window; the player's viewport decides the size, and the
// player's attributes come back after playback.
TEST_F(MetaFile, PlayerViewportScalesThePictureAndAttributesAreRestored) {
  // The window spans logical 10..110 by 10..210, which the rectangle fills exactly; under the
  // player's 50 by 100 viewport, device x = (x - 10) * 50 / 100, so the rectangle covers 0..49 by
  // 0..99 and (50,50) and (20,100) lie just outside.
  HDC recorder = CreateMetaFile(nullptr);
  SetWindowExt(recorder, 100, 200);
  SetWindowOrg(recorder, 10, 10);
  SelectObject(recorder, GetStockObject(BLACK_BRUSH));
  SetBkColor(recorder, kRed);
  Rectangle(recorder, 10, 10, 110, 210);
  HMETAFILE mf = CloseMetaFile(recorder);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetViewportExt(dc, 50, 100);
  PlayMetaFile(dc, mf);
  EXPECT_EQ(at(0, 0), kBlack);
  EXPECT_EQ(at(49, 99), kBlack);
  EXPECT_EQ(at(50, 50), kWhite);
  EXPECT_EQ(at(20, 100), kWhite);
  EXPECT_EQ(GetBkColor(dc), kWhite);
  // The metafile's window extent and origin are undone too, back to 1 by 1 at 0,0.
  EXPECT_EQ(GetWindowExt(dc), MAKELONG(1, 1));
  EXPECT_EQ(GetWindowOrg(dc), MAKELONG(0, 0));
  DeleteMetaFile(mf);
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores integers most significant byte first; e.g. bytes 00 00 00 C8 give 200.
uint32_t bigEndian(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return (uint32_t{u[0]} << 24) | (uint32_t{u[1]} << 16) | (uint32_t{u[2]} << 8) | u[3];
}

TEST_F(MetaFile, WritesSvgAndPngPictures) {
  HMETAFILE mf = recordScene();
  const auto dir = failureDir();
  const auto svgPath = dir / "scene.svg", pngPath = dir / "scene.png";
  ASSERT_TRUE(writeMetaFileSvg(mf, svgPath.string().c_str(), 200, 340));
  const std::string svg = readFile(svgPath);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 200 340\""), std::string::npos);
  EXPECT_NE(svg.find("Quillora"), std::string::npos); // the text, as text

  ASSERT_TRUE(writeMetaFilePng(mf, pngPath.string().c_str(), 200, 340));
  std::vector<char> png;
  ASSERT_TRUE(metaFileToPngBytes(mf, 200, 340, &png));
  // The in-memory PNG must match the written file byte for byte.
  EXPECT_EQ(std::string(png.begin(), png.end()), readFile(pngPath));
  // 8 signature bytes, then the IHDR chunk's 4-byte length and 4-byte type, so the width is at
  // offset 16 and the height at 20.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_EQ(bigEndian(png.data() + 16), 200u); // IHDR width and height
  EXPECT_EQ(bigEndian(png.data() + 20), 340u);

  std::vector<char> svgBytes;
  ASSERT_TRUE(metaFileToSvgBytes(mf, 200, 340, &svgBytes));
  EXPECT_EQ(std::string(svgBytes.begin(), svgBytes.end()), svg);
  EXPECT_FALSE(writeMetaFilePng(mf, pngPath.string().c_str(), 0, 10));
  EXPECT_FALSE(writeMetaFileSvg(nullptr, svgPath.string().c_str(), 10, 10));
  DeleteMetaFile(mf);
}

TEST_F(MetaFile, PdfAndSvgDocumentsTakeTheSameCalls) {
  const auto dir = failureDir();
  const auto pdfPath = dir / "scene.pdf", svgPath = dir / "direct.svg";
  HDC pdf = createPdfDC(pdfPath.string().c_str(), 200, 300, 300);
  ASSERT_NE(pdf, nullptr);
  // A page 200 points wide at 300 dots per inch is 200 * 300 / 72 = 833 device pixels, truncated.
  EXPECT_EQ(GetDeviceCaps(pdf, HORZRES), 200 * 300 / 72);
  EXPECT_EQ(GetDeviceCaps(pdf, LOGPIXELSX), 300);
  // Isotropic mapping of the scene's 100 by 170 window onto the whole page scales it to fit
  // without changing its aspect ratio.
  SetMapMode(pdf, MM_ISOTROPIC);
  SetWindowExt(pdf, 100, 170);
  SetViewportExt(pdf, GetDeviceCaps(pdf, HORZRES), GetDeviceCaps(pdf, VERTRES));
  drawScene(pdf);
  // The header is read only after DeleteDC, which the test expects to complete the file.
  EXPECT_TRUE(DeleteDC(pdf));
  EXPECT_EQ(readFile(pdfPath).rfind("%PDF", 0), 0u);

  HDC svg = createSvgDC(svgPath.string().c_str(), 100, 170);
  ASSERT_NE(svg, nullptr);
  drawScene(svg);
  EXPECT_EQ(GetPixel(svg, 1, 1), CLR_INVALID); // nothing to read back
  EXPECT_TRUE(DeleteDC(svg));
  EXPECT_NE(readFile(svgPath).find("<path"), std::string::npos);
  EXPECT_EQ(createSvgDC((dir / "no-such-dir" / "x.svg").string().c_str(), 10, 10), nullptr);
}

} // namespace
