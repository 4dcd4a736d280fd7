// Writes a drawing file as a compact SVG, for timing other renderers against
// `qlrtool render` on the same picture: make_compact_svg IN.qlr OUT.svg.
//
// One element per object (a group is a <g> of its children), in drawing
// units, on a white page the size of the drawing. Fills are plain colours:
// hatches and patterns are written as their colour. Pens keep their colour,
// width and dash style; opaque gaps of styled pens are left out. Texts keep
// their face (the Windows name; fontconfig picks the same stand-ins as we
// do), size, style and direction. Arrowheads share one marker.
//
// It is the same picture in outline, not pixel for pixel: the point is to give
// a renderer as much work as the drawing asks for and no more.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "platform/codepage.h"
#include "platform/gdi_types.h"
#include "render/font_faces.h"

namespace {

constexpr double PI = 3.14159265358979323846;

std::string colour(uint32_t c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return s;
}

std::string number(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.4g", v);
  return s;
}

// Styled pens are one pixel wide, as the renderer draws them.
std::string stroke(const DrawObject* obj) {
  if (obj->penStyle == PS_NULL)
    return " stroke=\"none\"";
  std::string s = " stroke=\"" + colour(obj->penColor) + "\"";
  int width = obj->penStyle == PS_SOLID || obj->penStyle == PS_INSIDEFRAME ? obj->penWidth : 1;
  if (width > 1)
    s += " stroke-width=\"" + std::to_string(width) + "\"";
  static const char* const DASHES[] = {nullptr, "18 6", "3 3", "9 6 3 6", "9 3 3 3 3 3"};
  if (obj->penStyle >= PS_DASH && obj->penStyle <= PS_DASHDOTDOT)
    s += std::string(" stroke-dasharray=\"") + DASHES[obj->penStyle] + "\"";
  return s;
}

std::string fill(const DrawObject* obj) {
  if (obj->brushStyle == int16_t(BS_HOLLOW))
    return " fill=\"none\"";
  return " fill=\"" + colour(obj->brushColor) + "\"";
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
      out += c;
  }
  return out;
}

// The point where the radial through (x, y) from the centre of `e` meets it.
void onEllipse(const Bounds16& e, int x, int y, double& px, double& py, double& angle) {
  double cx = (e.left + e.right + 1) / 2.0, cy = (e.top + e.bottom + 1) / 2.0;
  double rx = (e.right + 1 - e.left) / 2.0, ry = (e.bottom + 1 - e.top) / 2.0;
  angle = std::atan2(-(y - cy) * rx, (x - cx) * ry); // counter-clockwise, y up
  px = cx + rx * std::cos(angle), py = cy - ry * std::sin(angle);
}

// Arcs run counter-clockwise (on the screen) from the start radial to the end.
std::string arcPath(const DrawObject* obj) {
  const Bounds16& e = obj->ellipse;
  double sx, sy, sa, ex, ey, ea;
  onEllipse(e, obj->startX, obj->startY, sx, sy, sa);
  onEllipse(e, obj->endX, obj->endY, ex, ey, ea);
  double sweep = ea - sa;
  while (sweep <= 0)
    sweep += 2 * PI;
  double rx = (e.right + 1 - e.left) / 2.0, ry = (e.bottom + 1 - e.top) / 2.0;
  std::string d = "M" + number(sx) + " " + number(sy) + "A" + number(rx) + " " + number(ry) +
                  " 0 " + (sweep > PI ? "1" : "0") + " 0 " + number(ex) + " " + number(ey);
  if (obj->kind == PIE)
    d += "L" + number((e.left + e.right + 1) / 2.0) + " " + number((e.top + e.bottom + 1) / 2.0);
  if (obj->kind != CURVE)
    d += "Z";
  return d;
}

std::string pointList(const DrawObject* obj) {
  std::string s;
  for (const Point16& p : obj->pointList())
    s += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
  return s;
}

// The uniform cubic B-spline through the points with both ends tripled, as
// Bezier segments.
std::string splinePath(const DrawObject* obj) {
  const int n = obj->pointCount;
  if (n < 2)
    return "";
  const Point16* p = obj->points();
  auto at = [&](int k) { return p[k < 2 ? 0 : k - 2 >= n ? n - 1 : k - 2]; };
  std::string d = "M" + std::to_string(p[0].x) + " " + std::to_string(p[0].y);
  for (int j = 1; j <= n; ++j) {
    Point16 k1 = at(j + 1), k2 = at(j + 2), k3 = at(j + 3);
    d += "C" + number((2 * k1.x + k2.x) / 3.0) + " " + number((2 * k1.y + k2.y) / 3.0) + " " +
         number((k1.x + 2 * k2.x) / 3.0) + " " + number((k1.y + 2 * k2.y) / 3.0) + " " +
         number((k1.x + 4 * k2.x + k3.x) / 6.0) + " " + number((k1.y + 4 * k2.y + k3.y) / 6.0);
  }
  return d;
}

// The first line's reference point and the step to the next line, as the
// renderer places them; the text is turned about each line's point.
std::string text(const DrawObject* obj) {
  const FontFace* face = findFontFace(obj->textFace);
  const Bounds16& b = obj->bounds;
  const int lines = obj->lineCount > 0 ? obj->lineCount : 1;
  int x = b.left, y = b.top, step = (b.bottom - b.top) / lines;
  switch (obj->escapement) {
  case 900:
    x = b.left, y = b.bottom, step = (b.right - b.left) / lines;
    break;
  case 1800:
    x = b.right, y = b.bottom;
    break;
  case 2700:
    x = b.right, y = b.top, step = (b.right - b.left) / lines;
    break;
  default:
    break;
  }
  // The size is the cell height; the em is about nine tenths of it.
  std::string s = "<text transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) +
                  ") rotate(" + number(-obj->escapement / 10.0) + ")\" font-family=\"" +
                  (face ? face->faceName : "Arial") + "\" font-size=\"" +
                  number(obj->textSize * 0.9) + "\" fill=\"" + colour(obj->penColor) + "\"";
  if (obj->textStyle == STYLE_BOLD)
    s += " font-weight=\"bold\"";
  if (obj->textStyle == STYLE_ITALIC)
    s += " font-style=\"italic\"";
  if (obj->textStyle == STYLE_UNDERLINE)
    s += " text-decoration=\"underline\"";
  s += ">";
  const char* bytes = obj->text();
  int end = 0;
  while (end < obj->textLength && bytes[end])
    ++end;
  std::string all = windows1252ToUtf8(std::string_view(bytes, size_t(end)));
  size_t pos = 0;
  for (int i = 0; i < lines; ++i) {
    size_t stop = i < lines - 1 ? all.find('\r', pos) : std::string::npos;
    std::string line = all.substr(pos, stop == std::string::npos ? std::string::npos : stop - pos);
    s += "<tspan x=\"0\" y=\"" + number(i * step + obj->textSize * 0.8) + "\">" + escaped(line) +
         "</tspan>";
    pos = stop == std::string::npos ? all.size() : std::min(all.size(), stop + 2);
  }
  return s + "</text>\n";
}

void writeObjects(std::FILE* out, const DrawObject* obj);

void writeObject(std::FILE* out, const DrawObject* obj) {
  const Bounds16& b = obj->bounds;
  std::string element;
  switch (obj->kind) {
  case ABC:
    element = text(obj);
    break;
  case LINE:
    element = "<line x1=\"" + std::to_string(obj->x1) + "\" y1=\"" + std::to_string(obj->y1) +
              "\" x2=\"" + std::to_string(obj->x2) + "\" y2=\"" + std::to_string(obj->y2) + "\"" +
              stroke(obj) + (obj->arrowFlags & ARROW_RIGHT ? " marker-end=\"url(#a)\"" : "") +
              (obj->arrowFlags & ARROW_LEFT ? " marker-start=\"url(#a)\"" : "") + "/>\n";
    break;
  case BOX:
  case CRVBOX: {
    int w = b.right + 1 - b.left, h = b.bottom + 1 - b.top;
    element = "<rect x=\"" + std::to_string(b.left) + "\" y=\"" + std::to_string(b.top) +
              "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
    if (obj->kind == CRVBOX)
      element += " rx=\"" + number(std::max(w - 1, h - 1) / 4 / 2.0) + "\"";
    element += fill(obj) + stroke(obj) + "/>\n";
    break;
  }
  case ELLIPSE:
    element = "<ellipse cx=\"" + number((b.left + b.right + 1) / 2.0) + "\" cy=\"" +
              number((b.top + b.bottom + 1) / 2.0) + "\" rx=\"" +
              number((b.right + 1 - b.left) / 2.0) + "\" ry=\"" +
              number((b.bottom + 1 - b.top) / 2.0) + "\"" + fill(obj) + stroke(obj) + "/>\n";
    break;
  case CURVE:
  case SLICE:
  case PIE:
    element = "<path d=\"" + arcPath(obj) + "\"" +
              (obj->kind == CURVE ? std::string(" fill=\"none\"") : fill(obj)) + stroke(obj) +
              "/>\n";
    break;
  case POLY:
  case UNPOLY:
    element = std::string(obj->kind == POLY ? "<polygon" : "<polyline") + " points=\"" +
              pointList(obj) + "\"" +
              (obj->kind == POLY ? fill(obj) : std::string(" fill=\"none\"")) + stroke(obj) +
              "/>\n";
    break;
  case SPLINE:
    element = "<path d=\"" + splinePath(obj) + "\" fill=\"none\"" + stroke(obj) + "/>\n";
    break;
  case GROUP:
    std::fputs("<g>\n", out);
    writeObjects(out, obj->child);
    element = "</g>\n";
    break;
  default:
    break;
  }
  std::fputs(element.c_str(), out);
}

void writeObjects(std::FILE* out, const DrawObject* obj) {
  for (; obj; obj = obj->next)
    writeObject(out, obj);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_compact_svg IN.qlr OUT.svg\n");
    return 2;
  }
  DrawObject* head = newObject(LIST_HEAD, 0);
  if (!head)
    return 1;
  LoadResult read = readDrawingFile(head, argv[1]);
  if (!read.ok()) {
    for (const std::string& text : fileMessages(read))
      std::fprintf(stderr, "make_compact_svg: %s\n", text.c_str());
    freeObject(head);
    return 1;
  }
  const DrawingPreamble& preamble = read.preamble;
  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "make_compact_svg: cannot write %s\n", argv[2]);
    freeObjects(head, Links::NEXT);
    return 1;
  }
  const int width = preamble.settings.drawingWidth, height = preamble.settings.drawingHeight;
  std::fprintf(out,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
               "viewBox=\"0 0 %d %d\">\n"
               "<defs><marker id=\"a\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" "
               "markerWidth=\"4\" markerHeight=\"4\" orient=\"auto-start-reverse\">"
               "<path d=\"M0 0L10 5L0 10Z\" fill=\"context-stroke\"/></marker></defs>\n"
               "<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n",
               width, height, width, height, width, height);
  writeObjects(out, head->next);
  std::fputs("</svg>\n", out);
  bool written = std::fclose(out) == 0;
  freeObjects(head, Links::NEXT);
  return written ? 0 : 1;
}
