// Strings placed from a face's own tables instead of the toolkit's text layout. For
// the faces the program copies to every size (see RealizedFont::face) the layout
// places glyphs by their design advances when the font configuration hints lightly
// or not at all, as on most desktops; it also looks for characters the face lacks
// in every other installed face and may substitute glyphs. Whether it does any of
// that to a string does not depend on the size, so it is checked once per string
// and face, and the string is then placed at every size without a layout, whose
// advances cost a hinted load of each glyph.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <vector>

namespace gdi {

struct PlacedGlyphs {
  QList<quint32> glyphs;
  QList<QPointF> positions; // on a baseline at the face's ascent
  double advance = 0;       // of the whole string
};

class FaceLayout {
public:
  // `font`: the family, weight and slant at a size the toolkit has realized;
  // `face`: the face copied to every size.
  FaceLayout(const QFont& font, const QRawFont& face);

  // Whether the toolkit's layout draws `text` in this face as place() places it.
  bool placesAlike(const QString& text) const;

  // `text` in the glyphs of the face's character map, each at the sum of the design
  // advances before it, as FreeType scales them for `face`'s size (a copy of the
  // face at a whole number of pixels). No glyphs when the face's tables or the size
  // give no advances.
  PlacedGlyphs place(const QString& text, const QRawFont& face) const;

private:
  QFont font_;
  QRawFont large_; // the face at font_'s size, which the checks place strings with
  int unitsPerEm_ = 0;
  std::vector<uint16_t> advances_; // font units, by glyph; the last one holds on
  mutable QHash<QString, bool> known_;
};

} // namespace gdi
