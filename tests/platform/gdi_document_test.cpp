// The SVG and PDF document DCs: tiles and styles written once, a PDF whose cross
// references lead to its objects, text escaped, and clips and brush origins that
// another renderer draws on the same pixels as the raster device.
#include <fstream>
#include <iterator>
#include <regex>

#include "gdi_test_support.h"

using namespace gditest;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

struct Format {
  const char* extension;
  HDC (*create)(const char* path, int width, int height);
  const char* tileMark;  // once per tile
  const char* styleMark; // once per shared style
  const char* renderer;
  // The command rendering `document` at one pixel to the device unit into `png`.
  std::string (*renderCommand)(const std::string& document, const std::string& png);
};

HDC svgDocument(const char* path, int width, int height) {
  return createSvgDC(path, width, height);
}
HDC pdfDocument(const char* path, int width, int height) {
  return createPdfDC(path, width, height, 72);
}

const Format kFormats[] = {
    {"svg", svgDocument, "<pattern ", "\n.c", "rsvg-convert",
     [](const std::string& document, const std::string& png) {
       return "rsvg-convert -o '" + png + "' '" + document + "'";
     }},
    {"pdf", pdfDocument, "/PatternType 1", nullptr, "pdftocairo",
     [](const std::string& document, const std::string& png) {
       // pdftocairo adds the extension itself
       return "pdftocairo -png -r 72 -singlefile '" + document + "' '" +
              png.substr(0, png.size() - 4) + "'";
     }},
};

void PrintTo(const Format& format, std::ostream* out) { *out << format.extension; }

class Documents : public ::testing::TestWithParam<Format> {
protected:
  fs::path file(const char* name) const {
    return failureDir() / (std::string(name) + "." + GetParam().extension);
  }
};

TEST_P(Documents, TilesAndStylesAreWrittenOnce) {
  const fs::path path = file("shared");
  HDC dc = GetParam().create(path.string().c_str(), 200, 100);
  ASSERT_NE(dc, nullptr);
  HBRUSH red = CreateHatchBrush(HS_DIAGCROSS, kRed), blue = CreateHatchBrush(HS_DIAGCROSS, kBlue);
  SetBkMode(dc, OPAQUE);
  HGDIOBJ old = SelectObject(dc, red);
  for (int i = 0; i < 20; ++i)
    Rectangle(dc, i * 5, 0, i * 5 + 30, 40);
  PatBlt(dc, 0, 50, 20, 20, PATCOPY); // the same tile as the rectangles'
  SelectObject(dc, blue);
  for (int i = 0; i < 20; ++i)
    Ellipse(dc, i * 5, 50, i * 5 + 30, 90);
  SetBrushOrg(dc, 3, 5); // taken when a brush is next selected: a tile of its own
  SelectObject(dc, red);
  Rectangle(dc, 150, 0, 190, 40);
  SelectObject(dc, old);
  DeleteObject(red), DeleteObject(blue);
  ASSERT_TRUE(DeleteDC(dc));

  const std::string text = readFile(path);
  EXPECT_EQ(occurrences(text, GetParam().tileMark), 3u);
  if (GetParam().styleMark) { // the red, the blue and the moved figures', the blit's
    EXPECT_EQ(occurrences(text, GetParam().styleMark), 4u);
  }
}

TEST_P(Documents, TextIsEscapedAndTheFileHoldsTogether) {
  const fs::path path = file("text");
  HDC dc = GetParam().create(path.string().c_str(), 200, 60);
  ASSERT_NE(dc, nullptr);
  HFONT font = CreateFont(16, 0, 450, 0, FW_BOLD, 1, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Courier New");
  HGDIOBJ old = SelectObject(dc, font);
  const char line[] = "a<b&c>\"(d)\\ \xE9\x80";
  TextOut(dc, 10, 40, line, static_cast<int>(sizeof line - 1));
  SelectObject(dc, old);
  DeleteObject(font);
  ASSERT_TRUE(DeleteDC(dc));
  const std::string text = readFile(path);

  if (std::string(GetParam().extension) == "svg") {
    EXPECT_NE(text.find("a&lt;b&amp;c&gt;&quot;(d)\\ \xC3\xA9\xE2\x82\xAC</text>"),
              std::string::npos);
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
      EXPECT_EQ(std::system(("xmllint --noout '" + path.string() + "'").c_str()), 0);
    }
    return;
  }
  // The string in the Windows character set, the font by its family and style.
  EXPECT_NE(text.find("/BaseFont /Courier-BoldOblique /Encoding /WinAnsiEncoding"),
            std::string::npos);
  // Every object the cross-reference table lists starts where it says.
  std::smatch start;
  ASSERT_TRUE(std::regex_search(text, start, std::regex("startxref\n(\\d+)\n%%EOF\n$")));
  const size_t xref = std::stoul(start[1]);
  ASSERT_EQ(text.compare(xref, 7, "xref\n0 "), 0);
  const int count = std::stoi(text.substr(xref + 7));
  ASSERT_GT(count, 4);
  const size_t entries = text.find('\n', xref + 7) + 1;
  for (int i = 1; i < count; ++i) {
    const std::string entry = text.substr(entries + 20 * i, 20);
    ASSERT_EQ(entry.substr(10), " 00000 n \n") << "entry " << i;
    const size_t offset = std::stoul(entry.substr(0, 10));
    EXPECT_EQ(text.compare(offset, std::to_string(i).size() + 6, std::to_string(i) + " 0 obj"), 0)
        << "object " << i;
  }
  if (std::system("qpdf --version >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("qpdf --check '" + path.string() + "' >/dev/null").c_str()), 0);
  }
}

// What both surfaces get: a hatch and a pattern on a moved brush origin, and a
// clipped solid figure.
void drawClippedScene(HDC dc) {
  PatBlt(dc, 0, 0, 64, 48, WHITENESS);
  const uint8_t rows[16] = {0xE3, 0, 0xF3, 0, 0x37, 0, 0x06, 0, 0x60, 0, 0xEC, 0, 0xCF, 0, 0xC7, 0};
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, kBlue), pattern = CreatePatternBrush(bits);
  SetBrushOrg(dc, 3, 5);
  HGDIOBJ old = SelectObject(dc, hatch);
  PatBlt(dc, 2, 2, 27, 20, PATCOPY);
  SelectObject(dc, pattern);
  SetTextColor(dc, kRed);
  PatBlt(dc, 33, 2, 29, 20, PATCOPY);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  IntersectClipRect(dc, 10, 30, 40, 40);
  PatBlt(dc, 0, 24, 64, 24, PATCOPY);
  SelectObject(dc, old);
  DeleteObject(hatch), DeleteObject(pattern), DeleteObject(bits);
}

TEST_P(Documents, ClipsAndBrushOriginsLandOnTheRasterPixels) {
  if (std::system((std::string(GetParam().renderer) + " -v >/dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << GetParam().renderer << " is not installed";
  const fs::path path = file("clipped"), png = failureDir() / "clipped-document.png";
  HDC dc = GetParam().create(path.string().c_str(), 64, 48);
  ASSERT_NE(dc, nullptr);
  drawClippedScene(dc);
  ASSERT_TRUE(DeleteDC(dc));
  const std::string command = GetParam().renderCommand(path.string(), png.string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  HDC raster = createRasterDC(64, 48);
  drawClippedScene(raster);
  HDC rendered = loadPngAsRasterDC(png.string().c_str());
  ASSERT_NE(rendered, nullptr);
  std::vector<COLORREF> want, got;
  int w = 0, h = 0, gw = 0, gh = 0;
  ASSERT_TRUE(getDCPixels(raster, &w, &h, &want));
  ASSERT_TRUE(getDCPixels(rendered, &gw, &gh, &got));
  DeleteDC(raster), DeleteDC(rendered);
  ASSERT_EQ(std::make_pair(gw, gh), std::make_pair(w, h));
  int differing = 0;
  for (size_t i = 0; i < want.size(); ++i)
    differing += std::abs(GetRValue(want[i]) - GetRValue(got[i])) > 85 ||
                 std::abs(GetGValue(want[i]) - GetGValue(got[i])) > 85 ||
                 std::abs(GetBValue(want[i]) - GetBValue(got[i])) > 85;
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(SvgAndPdf, Documents, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.extension); });

} // namespace
