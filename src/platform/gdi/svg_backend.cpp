// The SVG document device. Every distinct style is one CSS class, every tile one
// <pattern> and every clip rectangle one <clipPath>, written once in the head; the
// figures are paths in centre space (the body is moved by half a pixel), text is
// <text> in the installed family the font mapper chose, placed as on the screen.
#include <QBuffer>
#include <QImage>
#include <cmath>
#include <map>

#include "platform/gdi/svg_backend.h"

namespace gdi {

namespace {

// Writes '#' and six lowercase hex digits, high nibble first, as the shift steps 20, 16 … 0;
// 0x12AB0F gives "#12ab0f", and bits above the low 24 are never read.
void appendHex(std::string& out, uint32_t rgb) {
  static const char digits[] = "0123456789abcdef";
  out += '#';
  for (int shift = 20; shift >= 0; shift -= 4)
    out += digits[(rgb >> shift) & 0xF];
}

// Reorders a COLORREF's channels into 0xRRGGBB for appendHex, so RGB(255, 0, 16) becomes
// "#ff0010".
void appendColor(std::string& out, COLORREF c) {
  appendHex(out,
            uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | uint32_t(GetBValue(c)));
}

// A coordinate in hundredths of a pixel, as few characters as it takes; a space
// before it unless a minus sign or a command letter separates it already.
void appendHundredths(std::string& out, long v, bool separate) {
  // Only a non-negative value needs the space; a negative one's minus sign already parts it from
  // the number before, as in "l3-2".
  if (separate && v >= 0)
    out += ' ';
  // The value is already whole hundredths, so appendNumber prints it exactly and drops trailing
  // zeros: -150 gives "-1.5".
  appendNumber(out, v / 100.0);
}

// Path data: one absolute move, then relative commands on coordinates rounded to
// hundredths (relative to the rounded point before, so nothing drifts).
void appendPathData(std::string& out, const VectorPath& path) {
  // x and y are the current point as rounded hundredths, startX and startY the rounded start of
  // the subpath for z, and last the command in force, so a repeat of it can leave its letter out.
  long x = 0, y = 0, startX = 0, startY = 0;
  char last = 0;
  bool first = true;
  size_t at = 0;
  // xy holds the points in op order; `at` moves on by 2 for a move or line and by 6 for a curve.
  auto round = [&](size_t i) { return std::lround(path.xy[i] * 100); };
  for (VectorPath::Op op : path.ops) {
    switch (op) {
    case VectorPath::Move: {
      const long nx = round(at), ny = round(at + 1);
      at += 2;
      // The first move is absolute because there is no current point yet; each later one is
      // relative, and after z it is relative to the subpath's start.
      out += first ? 'M' : 'm';
      appendHundredths(out, first ? nx : nx - x, false);
      appendHundredths(out, first ? ny : ny - y, true);
      x = startX = nx, y = startY = ny;
      last = first ? 'L' : 'l'; // pairs after a move are lines, absolute after M
      first = false;
      break;
    }
    case VectorPath::Line: {
      // Differences of rounded values, so their running sum lands on each rounded point exactly:
      // 1.004 then 2.006 round to 100 and 201, giving deltas 100 and 101.
      const long dx = round(at) - x, dy = round(at + 1) - y;
      at += 2;
      // An axis-aligned line needs one number with h or v; when both deltas are zero, dy == 0
      // picks h with 0.
      if (dy == 0 || dx == 0) {
        const char command = dy == 0 ? 'h' : 'v';
        // A run of the same command goes on without its letter, and its first number then needs
        // the separator.
        const bool repeat = last == command;
        if (!repeat)
          out += command;
        appendHundredths(out, dy == 0 ? dx : dy, repeat);
        last = command;
      } else {
        // After an absolute M, `last` is 'L', so the first diagonal line still writes 'l' and its
        // pair is not read as absolute.
        const bool repeat = last == 'l';
        if (!repeat)
          out += 'l';
        appendHundredths(out, dx, repeat);
        appendHundredths(out, dy, true);
        last = 'l';
      }
      x += dx, y += dy;
      break;
    }
    case VectorPath::Curve: {
      const bool repeat = last == 'c';
      if (!repeat)
        out += 'c';
      for (int i = 0; i < 6; i += 2) {
        // The first number needs a separator only when the letter was left out; every later one
        // follows another number.
        appendHundredths(out, round(at + i) - x, repeat || i > 0);
        appendHundredths(out, round(at + i + 1) - y, true);
      }
      // All three points of a relative c are measured from the curve's start, so the current point
      // moves to the end point only after all six numbers are written.
      x = round(at + 4), y = round(at + 5);
      at += 6;
      last = 'c';
      break;
    }
    case VectorPath::Close:
      out += 'z';
      // As in SVG, z returns the current point to the subpath start, so the next relative move is
      // measured from there.
      x = startX, y = startY;
      last = 'z';
      break;
    }
  }
}

// Each rectangle of the mask becomes an absolute move to its corner, then h, v, h back and z: x 2,
// y 1, width 3, height 2 gives "M2 1h3v2h-3z".
void appendMaskPath(std::string& out, uint64_t bits) {
  for (const TileRect& r : tileRects(bits)) {
    out += 'M';
    appendInt(out, r.x);
    out += ' ';
    appendInt(out, r.y);
    out += 'h';
    appendInt(out, r.width);
    out += 'v';
    appendInt(out, r.height);
    out += "h-";
    appendInt(out, r.width);
    out += 'z';
  }
}

// Text for XML content and attributes; characters XML cannot hold are left out.
void appendEscaped(std::string& out, const QString& text) {
  // Works on UTF-8 bytes: those of multibyte characters are 0x80 or above and pass unchanged, and
  // only bytes below 0x20 other than tab are dropped, newline and carriage return among them.
  const QByteArray utf8 = text.toUtf8();
  for (char c : utf8) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      // char may be signed, so the cast keeps UTF-8 bytes, which would be negative, from falling
      // below 0x20.
      if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
        out += c;
    }
  }
}

// A family name for a CSS string: quotes and markup characters left out.
std::string cssFamily(const QString& family) {
  // The name is written inside single quotes in a class rule in <style>; removing these characters
  // keeps it from ending that string, the declaration or the rule.
  std::string name;
  for (char c : family.toUtf8())
    if (c != '\'' && c != '"' && c != '\\' && c != '<' && c != '&' && c != ';' && c != '}')
      name += c;
  return name;
}

// Any style other than dash, dot and dash-dot gets the last array; declarations reaches it only
// with PS_DASHDOTDOT, since it checks the dash range first.
void appendDashes(std::string& out, int penStyle) {
  switch (penStyle) {
  case PS_DASH:
    out += "18 6";
    break;
  case PS_DOT:
    out += "3 3";
    break;
  case PS_DASHDOT:
    out += "9 6 3 6";
    break;
  default:
    out += "9 3 3 3 3 3";
    break;
  }
}

} // namespace

SvgBackend::SvgBackend(int width, int height, Writer writer)
    : VectorBackend(width, height, 96), writer_(std::move(writer)) {
  // The body is one growing string; reserving 1 MiB up front saves the first reallocations.
  body_.reserve(1 << 20);
}

// A device dropped without finish() still hands its document to the writer; if finish() already
// ran, this only returns.
SvgBackend::~SvgBackend() { finish(); }

// Deduplicates by exact declaration text; a new class takes the map's size as its id, so ids run
// 0, 1, 2 in first use, and classOrder_ records that order for document(). Pointers to std::map
// keys stay valid while other entries are added.
int SvgBackend::classFor(const std::string& declarations) {
  auto [it, added] = classes_.try_emplace(declarations, static_cast<int>(classes_.size()));
  if (added)
    classOrder_.push_back(&it->first);
  return it->second;
}

// Each distinct rectangle takes ids k0, k1 … in first use, and a null clip adds nothing. The
// reference becomes part of the declarations, so one style under two clips is two classes.
void SvgBackend::appendClip(std::string& declarations, const RECT* clip) {
  if (!clip)
    return;
  const std::array<LONG, 4> key{clip->left, clip->top, clip->right, clip->bottom};
  auto [it, added] = clips_.try_emplace(key, static_cast<int>(clips_.size()));
  if (added)
    clipOrder_.push_back(key);
  declarations += ";clip-path:url(#k";
  appendInt(declarations, it->second);
  declarations += ')';
}

// With neither solid nor pattern fill nothing is written for fill, leaving the group's fill:none.
// A dash style writes butt caps and its dash array instead of a width; a solid width of 1 is left
// out.
std::string SvgBackend::declarations(const VectorFill& fill, const VectorStroke& stroke,
                                     const RECT* clip) {
  std::string d;
  if (fill.kind == VectorFill::Solid) {
    d += "fill:";
    appendColor(d, fill.color);
  } else if (fill.kind == VectorFill::Pattern) {
    d += "fill:url(#p";
    appendInt(d, fill.pattern);
    d += ')';
  }
  if (stroke.on) {
    // The ';' goes in only when a fill declaration came first.
    if (!d.empty())
      d += ';';
    d += "stroke:";
    appendColor(d, stroke.color);
    const bool dashed = stroke.penStyle >= PS_DASH && stroke.penStyle <= PS_DASHDOTDOT;
    if (dashed) {
      d += ";stroke-linecap:butt;stroke-dasharray:";
      appendDashes(d, stroke.penStyle);
    } else if (stroke.width != 1) {
      d += ";stroke-width:";
      appendInt(d, stroke.width);
    }
  }
  appendClip(d, clip);
  return d;
}

void SvgBackend::drawPath(const VectorPath& path, const VectorFill& fill,
                          const VectorStroke& stroke, bool, const RECT* clip) {
  // Finish has already written and freed the body, so any later drawing is ignored.
  if (path.empty() || finished_)
    return;
  // A dash style with opaque gaps: a solid stroke in the gap colour, the dashes on it.
  int under = -1, over;
  if (stroke.opaqueGaps) {
    // The lower layer carries the fill and a solid one-pixel stroke in the gap colour; the upper
    // has no fill and the dashed stroke, so the dashes are drawn over the gaps.
    under = classFor(declarations(fill, {true, stroke.gapColor, 1, PS_SOLID}, clip));
    over = classFor(declarations({}, stroke, clip));
  } else {
    over = classFor(declarations(fill, stroke, clip));
  }
  // Merges only when both classes match and the new path starts at the pending path's end as
  // rounded to hundredths; then its lines are appended without its move. Pending ending at (10,
  // 20), then a move to (10, 20) with a line to (30, 20), gives one path with lineTo(30, 20).
  if (continuesLines(path, fill, stroke)) {
    // Lines drawn one after another from where the last one ended (LineTo after
    // LineTo) become one path.
    if (pending_.active && pending_.under == under && pending_.over == over &&
        std::lround(pending_.path.xy[pending_.path.xy.size() - 2] * 100) ==
            std::lround(path.xy[0] * 100) &&
        std::lround(pending_.path.xy.back() * 100) == std::lround(path.xy[1] * 100)) {
      for (size_t i = 1; i < path.ops.size(); ++i)
        pending_.path.lineTo(path.xy[2 * i], path.xy[2 * i + 1]);
      return;
    }
    // The earlier run is written before a new one starts, so body order follows drawing order.
    flush();
    pending_.active = true;
    pending_.under = under, pending_.over = over;
    pending_.path = path;
    return;
  }
  // Pending lines are written first, so they lie beneath this figure as on the screen.
  flush();
  if (under >= 0)
    writePath(under, path);
  writePath(over, path);
}

void SvgBackend::writePath(int styleClass, const VectorPath& path) {
  body_ += "<path class=\"c";
  appendInt(body_, styleClass);
  body_ += "\" d=\"";
  appendPathData(body_, path);
  body_ += "\"/>\n";
}

// Called before every other write and in finish(), so pending lines are neither lost nor drawn out
// of order.
void SvgBackend::flush() {
  if (!pending_.active)
    return;
  pending_.active = false;
  if (pending_.under >= 0)
    writePath(pending_.under, pending_.path);
  writePath(pending_.over, pending_.path);
}

void SvgBackend::drawText(const TextRun& run, const DrawStyle& style, const RECT* clip) {
  if (finished_)
    return;
  flush();
  // Centre space: the cell's top-left corner lies half a pixel up and left.
  const double x = run.origin.x - 0.5, y = run.origin.y - 0.5;
  std::string turn;
  // Only angles that are not whole turns rotate. SVG's rotate turns clockwise on screen, so the
  // angle is negated, and the turn is about the cell's top-left, shared by the background and the
  // text.
  if (std::fmod(run.angleDegrees, 360.0) != 0) {
    turn = " transform=\"rotate(";
    appendNumber(turn, -run.angleDegrees);
    turn += ' ';
    appendNumber(turn, x);
    turn += ' ';
    appendNumber(turn, y);
    turn += ")\"";
  }
  // The opaque background is a rectangle run.width wide and ascent + descent high in bkColor,
  // written before the text so the glyphs cover it; a run of zero width gets none.
  if (style.bkMode == OPAQUE && run.width > 0) {
    std::string cell = "fill:";
    appendColor(cell, style.bkColor);
    appendClip(cell, clip);
    body_ += "<path class=\"c";
    appendInt(body_, classFor(cell));
    body_ += '"';
    body_ += turn;
    body_ += " d=\"M";
    appendNumber(body_, x);
    body_ += ' ';
    appendNumber(body_, y);
    body_ += 'h';
    appendInt(body_, run.width);
    body_ += 'v';
    appendInt(body_, run.ascent + run.descent);
    body_ += 'h';
    appendInt(body_, -run.width);
    body_ += "z\"/>\n";
  }
  const QFont& font = run.font;
  std::string d = "font-family:'" + cssFamily(font.family()) + "';font-size:";
  // A font set in pixels keeps its pixel size; otherwise points become pixels at 96 per inch, so
  // 12 pt gives 16px.
  const int pixels = font.pixelSize();
  if (pixels > 0)
    appendInt(d, pixels);
  else
    appendNumber(d, font.pointSizeF() * 96 / 72);
  d += "px;fill:";
  appendColor(d, style.textColor);
  // Any weight other than QFont::Normal is written as its number.
  if (font.weight() != QFont::Normal) {
    d += ";font-weight:";
    appendInt(d, font.weight());
  }
  if (font.italic())
    d += ";font-style:italic";
  if (font.underline() || font.strikeOut()) {
    d += ";text-decoration:";
    d += font.underline() ? (font.strikeOut() ? "underline line-through" : "underline")
                          : "line-through";
  }
  appendClip(d, clip);
  body_ += "<text class=\"c";
  appendInt(body_, classFor(d));
  body_ += '"';
  body_ += turn;
  body_ += " x=\"";
  appendNumber(body_, x);
  body_ += "\" y=\"";
  // SVG places text by its baseline, so the ascent is added to the cell's top.
  appendNumber(body_, y + run.ascent);
  body_ += "\">";
  appendEscaped(body_, run.text);
  body_ += "</text>\n";
}

void SvgBackend::drawImage(POINT at, const QImage& image, const RECT* clip) {
  if (finished_)
    return;
  flush();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // A failed encoding draws nothing for this image; pending lines have already been written.
  if (!image.save(&buffer, "PNG"))
    return;
  std::string d = "image-rendering:optimizeSpeed";
  appendClip(d, clip);
  body_ += "<image class=\"c";
  appendInt(body_, classFor(d));
  body_ += "\" x=\"";
  appendNumber(body_, at.x - 0.5);
  body_ += "\" y=\"";
  appendNumber(body_, at.y - 0.5);
  body_ += "\" width=\"";
  appendInt(body_, image.width());
  body_ += "\" height=\"";
  appendInt(body_, image.height());
  body_ += "\" xlink:href=\"data:image/png;base64,";
  body_ += png.toBase64().toStdString();
  body_ += "\"/>\n";
}

// The head lists the classes in id order. In <defs> each mask path goes straight into `out` when
// first met, while patterns collect in tilesText and follow all the masks; then come the clip
// paths, then the body in the half-pixel group. After finish() the body is empty.
std::string SvgBackend::document() const {
  std::string out;
  // A capacity estimate only; the string still grows past it if needed.
  out.reserve(body_.size() + 64 * (classes_.size() + tiles().size()) + 1024);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"";
  appendInt(out, width_);
  out += "\" height=\"";
  appendInt(out, height_);
  out += "\" viewBox=\"0 0 ";
  appendInt(out, width_);
  out += ' ';
  appendInt(out, height_);
  out += "\" xml:space=\"preserve\">\n<title>Quillora picture</title>\n<style>\n";
  // Index i is the id classFor returned for this text, since ids equal the number of classes at
  // insertion.
  for (size_t i = 0; i < classOrder_.size(); ++i) {
    out += ".c";
    appendInt(out, static_cast<long>(i));
    out += '{';
    out += *classOrder_[i];
    out += "}\n";
  }
  out += "</style>\n<defs>\n";
  // Masks are paths shared by all tiles with those pixels in some colour.
  std::map<uint64_t, int> masks;
  std::string tilesText;
  for (size_t i = 0; i < tiles().size(); ++i) {
    const VectorTile& tile = tiles()[i];
    const TileLayout layout = layoutOf(tile);
    // The tile's pixels lie on device pixels: half a pixel back from centre space.
    tilesText += "<pattern id=\"p";
    appendInt(tilesText, static_cast<long>(i));
    tilesText += "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\" x=\"";
    appendNumber(tilesText, tile.originX - 0.5);
    tilesText += "\" y=\"";
    appendNumber(tilesText, tile.originY - 0.5);
    tilesText += "\">";
    // A clear background square writes no rectangle, so the pattern's gaps show what lies beneath.
    if (layout.square != VectorTile::kClear) {
      tilesText += "<rect width=\"8\" height=\"8\" fill=\"";
      appendHex(tilesText, layout.square);
      tilesText += "\"/>";
    }
    for (const auto& [colour, bits] : layout.layers) {
      // Tiles and colours with the same pixels share one mask path m<n>; each <use> gives it its
      // own fill.
      auto [mask, added] = masks.try_emplace(bits, static_cast<int>(masks.size()));
      if (added) {
        out += "<path id=\"m";
        appendInt(out, mask->second);
        out += "\" shape-rendering=\"crispEdges\" d=\"";
        appendMaskPath(out, bits);
        out += "\"/>\n";
      }
      tilesText += "<use xlink:href=\"#m";
      appendInt(tilesText, mask->second);
      tilesText += "\" fill=\"";
      appendHex(tilesText, colour);
      tilesText += "\"/>";
    }
    tilesText += "</pattern>\n";
  }
  out += tilesText;
  for (size_t i = 0; i < clipOrder_.size(); ++i) {
    const auto& c = clipOrder_[i];
    out += "<clipPath id=\"k";
    appendInt(out, static_cast<long>(i));
    out += "\"><rect x=\"";
    // The rectangle is moved into centre space like the body; an inverted clip gets zero width or
    // height instead of a negative one, which SVG does not accept.
    appendNumber(out, c[0] - 0.5);
    out += "\" y=\"";
    appendNumber(out, c[1] - 0.5);
    out += "\" width=\"";
    appendInt(out, std::max<long>(0, long{c[2]} - c[0]));
    out += "\" height=\"";
    appendInt(out, std::max<long>(0, long{c[3]} - c[1]));
    out += "\"/></clipPath>\n";
  }
  // The group's defaults are what classes leave out: no fill, round caps and joins, even-odd
  // filling; the translation takes centre-space coordinates back to pixel edges.
  out += "</defs>\n<g transform=\"translate(.5 .5)\" style=\"fill:none;stroke-linecap:round;"
         "stroke-linejoin:round;fill-rule:evenodd\">\n";
  out += body_;
  out += "</g>\n</svg>\n";
  return out;
}

// A second call returns the first call's result. Pending lines are flushed before the document is
// built, a missing writer counts as success, and the body is then freed.
bool SvgBackend::finish() {
  if (finished_)
    return ok_;
  flush();
  finished_ = true;
  ok_ = writer_ ? writer_(document()) : true;
  body_.clear();
  body_.shrink_to_fit();
  return ok_;
}

} // namespace gdi
