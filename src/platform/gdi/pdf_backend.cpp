// The PDF document device: a PDF 1.4 file of one page whose content is one deflated
// stream. Each tile is one coloured tiling pattern and each face one of the standard
// Type 1 fonts (Helvetica, Times, Courier by the family the font mapper chose, with
// the Windows character set), all shared through the page's resources. The content
// works in centre space: the page matrix flips y, scales device units to points and
// moves by half a unit.
#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <zlib.h>

#include "platform/codepage.h"
#include "platform/gdi/pdf_backend.h"

namespace gdi {

namespace {

// A colour component as a fraction with at most three decimals.
void appendComponent(std::string& out, int value) {
  // Rounds value/255 to thousandths; adding 127 makes it round to nearest. 0 and 1 are written
  // bare, and anything else as a fraction with a leading dot and trailing zeros trimmed. For
  // example, 128 gives (128000+127)/255 = 502, written .502, and 51 gives 200, written .2. The
  // value is expected to be in 0..255.
  const int thousandths = (value * 1000 + 127) / 255;
  if (thousandths == 0 || thousandths == 1000) {
    out += thousandths ? '1' : '0';
    return;
  }
  char digits[4] = {char('0' + thousandths / 100), char('0' + thousandths / 10 % 10),
                    char('0' + thousandths % 10), 0};
  int length = 3;
  while (length > 1 && digits[length - 1] == '0')
    --length;
  out += '.';
  out.append(digits, length);
}

// The operator carries its own leading space and newline: " rg\n" for fill and " RG\n" for stroke.
void appendRgb(std::string& out, COLORREF c, const char* op) {
  appendComponent(out, GetRValue(c));
  out += ' ';
  appendComponent(out, GetGValue(c));
  out += ' ';
  appendComponent(out, GetBValue(c));
  out += op;
}

void appendPair(std::string& out, double x, double y) {
  appendNumber(out, x);
  out += ' ';
  appendNumber(out, y);
}

// Walks the ops and coordinates in step: Move and Line use one pair, Curve three pairs and Close
// none, so xy must hold at least what the ops consume.
void appendPath(std::string& out, const VectorPath& path) {
  size_t at = 0;
  for (VectorPath::Op op : path.ops) {
    switch (op) {
    case VectorPath::Move:
    case VectorPath::Line:
      appendPair(out, path.xy[at], path.xy[at + 1]);
      out += op == VectorPath::Move ? " m\n" : " l\n";
      at += 2;
      break;
    case VectorPath::Curve:
      for (int i = 0; i < 6; i += 2) {
        appendPair(out, path.xy[at + i], path.xy[at + i + 1]);
        out += ' ';
      }
      out += "c\n";
      at += 6;
      break;
    case VectorPath::Close:
      out += "h\n";
      break;
    }
  }
}

// PDF's re takes a corner followed by a width and height, so the second pair is a size, not the
// opposite corner.
void appendRect(std::string& out, double x, double y, double w, double h) {
  appendPair(out, x, y);
  out += ' ';
  appendPair(out, w, h);
  out += " re\n";
}

// A PDF literal string of `bytes`.
void appendLiteral(std::string& out, const std::string& bytes) {
  // Parentheses and backslashes are escaped, and CR and LF become \r and \n so the content keeps
  // its own line breaks; every other byte, non-ASCII included, is copied as it is.
  out += '(';
  for (char c : bytes) {
    if (c == '(' || c == ')' || c == '\\')
      out += '\\';
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  out += ')';
}

// Sizes the output to zlib's worst case first and shrinks it to the compressed size afterwards;
// returns false when compress2 fails.
bool deflate(const std::string& in, std::string& out) {
  uLongf size = compressBound(in.size());
  out.resize(size);
  // The fastest level: the page stream is mostly numbers, and the stronger levels
  // save 2 % of the file for a third more of the export's time.
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(in.data()), in.size(), 1) != Z_OK)
    return false;
  out.resize(size);
  return true;
}

// The standard font for an installed family: the faces the mapper chooses are
// metric-compatible with Helvetica, Times and Courier or close to them.
std::string standardFont(const QFont& font) {
  // Matches substrings of the lower-cased family name. Symbol and dingbat families are checked
  // first, then monospace names, then serif names unless the name contains "sans"; anything else
  // falls back to Helvetica. A weight of DemiBold or more counts as bold.
  const QString family = font.family().toLower();
  const bool bold = font.weight() >= QFont::DemiBold, italic = font.italic();
  if (family == QLatin1String("symbol") || family.startsWith(QLatin1String("standard symbols")))
    return "Symbol";
  if (family == QLatin1String("wingdings") || family == QLatin1String("d050000l"))
    return "ZapfDingbats";
  const char* base = "Helvetica";
  const char* slant = "Oblique";
  if (family.contains(QLatin1String("mono")) || family.contains(QLatin1String("courier")) ||
      family.contains(QLatin1String("cousine")) || family.contains(QLatin1String("fixedsys"))) {
    base = "Courier";
  } else if (!family.contains(QLatin1String("sans")) &&
             (family.contains(QLatin1String("serif")) || family.contains(QLatin1String("roman")) ||
              family.contains(QLatin1String("times")) || family.contains(QLatin1String("tinos")) ||
              family.contains(QLatin1String("c059")) || family.contains(QLatin1String("z003")) ||
              family.contains(QLatin1String("chancery")))) {
    base = "Times";
    slant = "Italic";
  }
  // Builds names such as Helvetica-BoldOblique or Times-Italic; plain Times is named Times-Roman,
  // while plain Helvetica and Courier keep the bare name.
  std::string name = base;
  if (bold || italic)
    name += '-';
  if (bold)
    name += "Bold";
  if (italic)
    name += slant;
  if (name == "Times")
    name = "Times-Roman";
  return name;
}

// The run's characters in the standard font's encoding.
std::string fontBytes(const QString& text, const std::string& fontName) {
  // Symbol and ZapfDingbats take the low byte of each UTF-16 unit directly; other fonts get
  // Windows-1252 bytes, which match the WinAnsiEncoding that document() writes for them.
  if (fontName == "Symbol" || fontName == "ZapfDingbats") {
    std::string bytes;
    for (QChar c : text)
      bytes += static_cast<char>(c.unicode() & 0xFF);
    return bytes;
  }
  const QByteArray utf8 = text.toUtf8();
  return utf8ToWindows1252(std::string_view(utf8.constData(), utf8.size()));
}

} // namespace

// The device size in units is the page size in points times dpi/72; for example, 612 x 792 pt at
// 96 dpi gives 816 x 1056 units. The stream opens with q and round joins and caps, and document()
// closes it with the matching Q.
PdfBackend::PdfBackend(int widthPt, int heightPt, int dpi, Writer writer, POINT origin)
    : VectorBackend(widthPt * dpi / 72, heightPt * dpi / 72, dpi), widthPt_(widthPt),
      heightPt_(heightPt), origin_(origin), writer_(std::move(writer)) {
  content_.reserve(1 << 20);
  // Device units to points, y down, from the device's origin on the page, and half a
  // unit into centre space.
  const double s = 72.0 / dpi;
  content_ += "q ";
  appendNumber(content_, s);
  content_ += " 0 0 ";
  appendNumber(content_, -s);
  content_ += ' ';
  // With origin (0,0), dpi 96 and a height of 792, s is 0.75 and the translation is (0.375,
  // 791.625), so content coordinate 0 lands on the centre of the first unit.
  appendPair(content_, (origin.x + 0.5) * s, heightPt - (origin.y + 0.5) * s);
  content_ += " cm 1 j 1 J\n";
}

PdfBackend::~PdfBackend() { finish(); }

// state_ caches what the content stream currently has in effect, so the fill operator is written
// only when it changes.
void PdfBackend::setFill(const std::string& op) {
  if (state_.fill == op)
    return;
  state_.fill = op;
  content_ += op;
}

void PdfBackend::setStroke(const VectorStroke& stroke) {
  scratch_.clear();
  appendRgb(scratch_, stroke.color, " RG\n");
  if (state_.stroke != scratch_) {
    state_.stroke = scratch_;
    content_ += scratch_;
  }
  const bool dashed = stroke.penStyle >= PS_DASH && stroke.penStyle <= PS_DASHDOTDOT;
  // Dashed styles are forced to width 1 so dash lengths stay exact; other lines are at least one
  // unit wide.
  const int width = dashed ? 1 : std::max(1, stroke.width);
  if (state_.lineWidth != width) {
    state_.lineWidth = width;
    appendInt(content_, width);
    content_ += " w\n";
  }
  const char* dash = "[] 0 d\n";
  switch (dashed ? stroke.penStyle : PS_SOLID) {
  case PS_DASH:
    dash = "[18 6] 0 d\n";
    break;
  case PS_DOT:
    dash = "[3 3] 0 d\n";
    break;
  case PS_DASHDOT:
    dash = "[9 6 3 6] 0 d\n";
    break;
  case PS_DASHDOTDOT:
    dash = "[9 3 3 3 3 3] 0 d\n";
    break;
  }
  // Until a dash has been written, the stream still has PDF's default solid dash, so a solid
  // request writes nothing.
  if (state_.dash != dash && !(state_.dash.empty() && !dashed)) {
    state_.dash = dash;
    content_ += dash;
  }
  // Caps are switched only when they disagree with the cache: butt caps for dashes, round caps
  // otherwise.
  if (state_.roundCap == dashed) {
    state_.roundCap = !dashed;
    content_ += dashed ? "0 J\n" : "1 J\n";
  }
}

// The clip is a q ... W n group, so the state cache is saved here for endClip, because the closing
// Q discards any colour or width set inside it. The rectangle starts half a unit up and left,
// since content coordinates are unit centres. For example, clip {10,10,20,20} becomes 9.5 9.5 10
// 10 re, which covers units 10 to 19.
void PdfBackend::beginClip(const RECT* clip) {
  if (!clip)
    return;
  savedState_ = state_;
  content_ += "q ";
  appendRect(content_, clip->left - 0.5, clip->top - 0.5,
             std::max(0.0, double(clip->right) - clip->left),
             std::max(0.0, double(clip->bottom) - clip->top));
  content_ += "W n\n";
}

void PdfBackend::endClip(const RECT* clip) {
  if (!clip)
    return;
  content_ += "Q\n";
  state_ = savedState_;
}

void PdfBackend::drawPath(const VectorPath& path, const VectorFill& fill,
                          const VectorStroke& stroke, bool evenOdd, const RECT* clip) {
  if (path.empty() || finished_)
    return;
  // Only unclipped paths accepted by continuesLines are merged. They are kept as text in pending_
  // instead of being written, and are flushed when the stroke changes, when the next start is not
  // the last end, or when any other drawing happens.
  if (!clip && continuesLines(path, fill, stroke)) {
    // Lines drawn one after another from where the last one ended (LineTo after
    // LineTo) become one path, stroked once.
    const double x = path.xy[0], y = path.xy[1];
    // Endpoints are compared after rounding to hundredths, so tiny floating-point differences
    // still join; 10.004 and 10.001 both round to 1000.
    const bool same = pending_.active && pending_.stroke.color == stroke.color &&
                      pending_.stroke.width == stroke.width &&
                      pending_.stroke.penStyle == stroke.penStyle &&
                      pending_.stroke.opaqueGaps == stroke.opaqueGaps &&
                      pending_.stroke.gapColor == stroke.gapColor &&
                      std::lround(pending_.endX * 100) == std::lround(x * 100) &&
                      std::lround(pending_.endY * 100) == std::lround(y * 100);
    if (!same) {
      flush();
      pending_.active = true;
      pending_.stroke = stroke;
      pending_.path.clear();
      appendPair(pending_.path, x, y);
      pending_.path += " m\n";
    }
    for (size_t i = 2; i < path.xy.size(); i += 2) {
      appendPair(pending_.path, path.xy[i], path.xy[i + 1]);
      pending_.path += " l\n";
    }
    pending_.endX = path.xy[path.xy.size() - 2], pending_.endY = path.xy.back();
    return;
  }
  // Any pending line run is written first so that drawing order is kept.
  flush();
  beginClip(clip);
  if (fill.kind == VectorFill::Solid) {
    scratch_.clear();
    appendRgb(scratch_, fill.color, " rg\n");
    setFill(scratch_);
  } else if (fill.kind == VectorFill::Pattern) {
    std::string op = "/Pattern cs /P";
    appendInt(op, fill.pattern);
    op += " scn\n";
    setFill(op);
  }
  // A dash style with opaque gaps: a solid stroke in the gap colour under the dashes.
  const VectorStroke first =
      stroke.opaqueGaps ? VectorStroke{true, stroke.gapColor, 1, PS_SOLID} : stroke;
  if (first.on)
    setStroke(first);
  appendPath(content_, path);
  // B and B* fill and stroke, f and f* only fill, S only strokes, and n ends the path without
  // painting; the starred forms use the even-odd rule.
  if (fill.kind != VectorFill::None)
    content_ += first.on ? (evenOdd ? "B*\n" : "B\n") : (evenOdd ? "f*\n" : "f\n");
  else
    content_ += first.on ? "S\n" : "n\n";
  // The real dashed stroke then goes over the solid gap-colour pass, on the same path.
  if (stroke.opaqueGaps) {
    setStroke(stroke);
    appendPath(content_, path);
    content_ += "S\n";
  }
  endClip(clip);
}

// Writes the merged run once: the solid gap-colour pass first when the style has opaque gaps, then
// the real stroke. Because active is cleared first, a second flush does nothing.
void PdfBackend::flush() {
  if (!pending_.active)
    return;
  pending_.active = false;
  if (pending_.stroke.opaqueGaps) {
    setStroke({true, pending_.stroke.gapColor, 1, PS_SOLID});
    content_ += pending_.path;
    content_ += "S\n";
  }
  setStroke(pending_.stroke);
  content_ += pending_.path;
  content_ += "S\n";
}

// Each distinct standard-font name gets an index in order of first use; that index is both its /F
// resource name in the content and its position among the font objects in document().
int PdfBackend::fontFor(const QFont& font) {
  const std::string name = standardFont(font);
  auto [it, added] = fontIds_.try_emplace(name, static_cast<int>(fonts_.size()));
  if (added)
    fonts_.push_back(name);
  return it->second;
}

void PdfBackend::drawText(const TextRun& run, const DrawStyle& style, const RECT* clip) {
  if (finished_)
    return;
  flush();
  beginClip(clip);
  // Angles are counter-clockwise degrees; x and y move the origin half a unit back out of centre
  // space.
  const double a = run.angleDegrees * std::numbers::pi / 180;
  const double c = std::cos(a), s = std::sin(a);
  const double x = run.origin.x - 0.5, y = run.origin.y - 0.5;
  // Along the run (u) and down the cell (v), turned counter-clockwise on the page.
  auto point = [&](double u, double v) { return std::pair{x + u * c + v * s, y - u * s + v * c}; };
  // band fills a rectangle across the whole run width between two depths of the cell, turned like
  // the text; it draws the opaque background, the underline and the strikeout.
  auto band = [&](double top, double bottom) {
    const double w = run.width;
    const std::pair<double, double> corners[] = {point(0, top), point(w, top), point(w, bottom),
                                                 point(0, bottom)};
    for (int i = 0; i < 4; ++i) {
      appendPair(content_, corners[i].first, corners[i].second);
      content_ += i == 0 ? " m\n" : " l\n";
    }
    content_ += "f\n";
  };
  if (style.bkMode == OPAQUE && run.width > 0) {
    scratch_.clear();
    appendRgb(scratch_, style.bkColor, " rg\n");
    setFill(scratch_);
    band(0, run.ascent + run.descent);
  }
  scratch_.clear();
  appendRgb(scratch_, style.textColor, " rg\n");
  setFill(scratch_);
  const int font = fontFor(run.font);
  // The size is in device units: the pixel size when one is set, otherwise the point size times
  // dpi/72, truncated, so 12 pt at 96 dpi gives 16.
  const int size = run.font.pixelSize() > 0 ? run.font.pixelSize()
                                            : static_cast<int>(run.font.pointSizeF() * dpi_ / 72);
  // The text matrix (c, -s, -s, -c) rotates by the angle and flips y once more against the page
  // matrix's flip, so glyphs stand upright; its origin is the baseline point, ascent units down
  // the cell.
  content_ += "BT /F";
  appendInt(content_, font);
  content_ += ' ';
  appendInt(content_, size);
  content_ += " Tf ";
  appendNumber(content_, c);
  content_ += ' ';
  appendNumber(content_, -s);
  content_ += ' ';
  appendNumber(content_, -s);
  content_ += ' ';
  appendNumber(content_, -c);
  content_ += ' ';
  const auto [bx, by] = point(0, run.ascent);
  appendPair(content_, bx, by);
  content_ += " Tm ";
  appendLiteral(content_, fontBytes(run.text, fonts_[font]));
  content_ += " Tj ET\n";
  if (run.font.underline() || run.font.strikeOut()) {
    const QFontMetricsF metrics(run.font);
    // Line thickness is the font's line width rounded, and at least one unit; the underline sits
    // below the baseline by the underline position, and the strikeout above it by the strikeout
    // position.
    const double thickness = std::max(1.0, std::round(metrics.lineWidth()));
    if (run.font.underline()) {
      const double top = run.ascent + std::round(metrics.underlinePos());
      band(top, top + thickness);
    }
    if (run.font.strikeOut()) {
      const double top = run.ascent - std::round(metrics.strikeOutPos());
      band(top, top + thickness);
    }
  }
  endClip(clip);
}

void PdfBackend::drawImage(POINT at, const QImage& image, const RECT* clip) {
  if (finished_ || image.isNull())
    return;
  flush();
  // Pixels are stored as packed 8-bit RGB with alpha dropped; if deflating fails, the image is not
  // drawn.
  std::string rgb;
  rgb.reserve(size_t(image.width()) * image.height() * 3);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      rgb += static_cast<char>(qRed(line[x]));
      rgb += static_cast<char>(qGreen(line[x]));
      rgb += static_cast<char>(qBlue(line[x]));
    }
  }
  Image stored{image.width(), image.height(), {}};
  if (!deflate(rgb, stored.deflated))
    return;
  images_.push_back(std::move(stored));
  const GraphicsState before = state_;
  beginClip(clip);
  // The cm maps the image's unit square onto its box with y flipped, so the first row lands at the
  // top. For example, a 4 x 3 image at (10,20) covers (9.5,19.5) to (13.5,22.5).
  content_ += "q ";
  appendInt(content_, image.width());
  content_ += " 0 0 ";
  appendInt(content_, -image.height());
  content_ += ' ';
  appendPair(content_, at.x - 0.5, at.y - 0.5 + image.height());
  content_ += " cm /Im";
  appendInt(content_, static_cast<long>(images_.size() - 1));
  content_ += " Do Q\n";
  endClip(clip);
  // The image's own q ... Q leaves the graphics state unchanged, so the cache is reset to match
  // what it was before.
  state_ = before;
}

std::string PdfBackend::document() const {
  std::string stream;
  // The trailing Q closes the q that the constructor opened.
  std::string body = content_ + "Q\n";
  if (!deflate(body, stream))
    return {};
  std::string out;
  out.reserve(stream.size() + 4096 + 400 * tiles().size());
  std::vector<size_t> offsets;
  // begin numbers objects from 1 in the order they are written and records each object's byte
  // offset for the xref table; the order of writing below must therefore match firstFont and the
  // numbers derived from it.
  auto begin = [&] {
    offsets.push_back(out.size());
    appendInt(out, static_cast<long>(offsets.size()));
    out += " 0 obj\n";
  };
  auto streamObject = [&](const std::string& dictionary, const std::string& data) {
    begin();
    out += "<<";
    out += dictionary;
    out += " /Length ";
    appendInt(out, static_cast<long>(data.size()));
    out += " >>\nstream\n";
    out += data;
    out += "\nendstream\nendobj\n";
  };
  // Each tile's masks, shared by all tiles with the same pixels in some colour.
  std::map<uint64_t, long> maskIds;
  std::vector<uint64_t> masks;
  std::vector<TileLayout> layouts;
  layouts.reserve(tiles().size());
  // Each tile is split by layoutOf into an optional square colour and coloured mask layers; equal
  // masks share one id, assigned in the order they are first seen.
  for (const VectorTile& tile : tiles()) {
    layouts.push_back(layoutOf(tile));
    for (const auto& layer : layouts.back().layers)
      if (maskIds.try_emplace(layer.second, static_cast<long>(masks.size())).second)
        masks.push_back(layer.second);
  }
  // Objects 1 to 4, then the fonts, patterns, masks and images in their order.
  const long firstFont = 5, firstPattern = firstFont + static_cast<long>(fonts_.size());
  const long firstMask = firstPattern + static_cast<long>(tiles().size());
  const long firstImage = firstMask + static_cast<long>(masks.size());
  // The second header line uses high bytes so that readers treat the file as binary.
  out += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  begin();
  out += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
  begin();
  out += "<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n";
  begin();
  out += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
  appendInt(out, widthPt_);
  out += ' ';
  appendInt(out, heightPt_);
  out += "] /Contents 4 0 R /Resources << /ProcSet [/PDF /Text /ImageC]";
  // Each entry is named prefix plus index and points at consecutive objects from first; a kind
  // with no entries is left out entirely.
  auto resources = [&](const char* kind, const char* prefix, long first, size_t count) {
    if (count == 0)
      return;
    out += " /";
    out += kind;
    out += " <<";
    for (size_t i = 0; i < count; ++i) {
      out += " /";
      out += prefix;
      appendInt(out, static_cast<long>(i));
      out += ' ';
      appendInt(out, first + static_cast<long>(i));
      out += " 0 R";
    }
    out += " >>";
  };
  resources("Font", "F", firstFont, fonts_.size());
  resources("Pattern", "P", firstPattern, tiles().size());
  resources("XObject", "Im", firstImage, images_.size());
  out += " >> >>\nendobj\n";
  streamObject(" /Filter /FlateDecode", stream);
  for (const std::string& font : fonts_) {
    begin();
    out += "<< /Type /Font /Subtype /Type1 /BaseFont /" + font;
    if (font != "Symbol" && font != "ZapfDingbats")
      out += " /Encoding /WinAnsiEncoding";
    out += " >>\nendobj\n";
  }
  const double s = 72.0 / dpi_;
  for (const VectorTile& tile : tiles()) {
    // Pattern space is the tile's pixels, y down, its top-left on the brush origin.
    std::string dictionary = " /Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 "
                             "/BBox [0 0 8 8] /XStep 8 /YStep 8 /Matrix [";
    // The pattern matrix maps to the page's default space, not to the content's cm, so the
    // unit-to-point scale and y flip are written again here without the half-unit shift.
    appendNumber(dictionary, s);
    dictionary += " 0 0 ";
    appendNumber(dictionary, -s);
    dictionary += ' ';
    appendPair(dictionary, (tile.originX + origin_.x) * s,
               heightPt_ - (tile.originY + origin_.y) * s);
    dictionary += ']';
    // A mask is a form painting its pixels in the colour the tile sets before it.
    const TileLayout& layout = layouts[&tile - tiles().data()];
    dictionary += " /Resources << /XObject <<";
    std::string data;
    // A square of kClear paints no background, so pixels not covered by any layer stay clear.
    if (layout.square != VectorTile::kClear) {
      // Colours are packed as 0xRRGGBB and are unpacked here into separate components for
      // appendRgb.
      appendRgb(data, RGB(layout.square >> 16, (layout.square >> 8) & 0xFF, layout.square & 0xFF),
                " rg 0 0 8 8 re f\n");
    }
    for (const auto& [colour, bits] : layout.layers) {
      const long mask = maskIds[bits];
      dictionary += " /M";
      appendInt(dictionary, mask);
      dictionary += ' ';
      appendInt(dictionary, firstMask + mask);
      dictionary += " 0 R";
      appendRgb(data, RGB(colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF), " rg /M");
      appendInt(data, mask);
      data += " Do\n";
    }
    dictionary += " >> >>";
    streamObject(dictionary, data);
  }
  // Each mask becomes a form made of tileRects rectangles, filled in whatever colour the calling
  // tile set just before Do.
  for (uint64_t bits : masks) {
    std::string data;
    for (const TileRect& r : tileRects(bits))
      appendRect(data, r.x, r.y, r.width, r.height);
    data += "f\n";
    streamObject(" /Type /XObject /Subtype /Form /BBox [0 0 8 8]", data);
  }
  for (const Image& image : images_) {
    std::string dictionary = " /Type /XObject /Subtype /Image /Width ";
    appendInt(dictionary, image.width);
    dictionary += " /Height ";
    appendInt(dictionary, image.height);
    dictionary += " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode";
    streamObject(dictionary, image.deflated);
  }
  // The xref starts with object 0 as the free head, then has one fixed 20-byte line per object in
  // order; /Size counts object 0 as well.
  const size_t xref = out.size();
  out += "xref\n0 ";
  appendInt(out, static_cast<long>(offsets.size() + 1));
  out += "\n0000000000 65535 f \n";
  char entry[24];
  for (size_t offset : offsets) {
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out += entry;
  }
  out += "trailer\n<< /Size ";
  appendInt(out, static_cast<long>(offsets.size() + 1));
  out += " /Root 1 0 R >>\nstartxref\n";
  appendInt(out, static_cast<long>(xref));
  out += "\n%%EOF\n";
  return out;
}

// Runs once; later calls return the first result. Pending lines are written before the document is
// built. An empty document or a failing writer gives false, and with no writer a built document
// counts as success. The content buffer is released afterwards.
bool PdfBackend::finish() {
  if (finished_)
    return ok_;
  flush();
  finished_ = true;
  const std::string file = document();
  ok_ = !file.empty() && (writer_ ? writer_(file) : true);
  content_.clear();
  content_.shrink_to_fit();
  return ok_;
}

} // namespace gdi
