// The PDF document device (pdf_backend.cpp).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/vector_backend.h"

namespace gdi {

class PdfBackend : public VectorBackend {
public:
  // `writer` gets the whole file on finish() and says whether it was written. The
  // page is widthPt x heightPt points; the device has dpi units to the inch, its
  // (0, 0) at `origin` device units from the page's top-left corner (a printer's
  // printable area starts inside the margins).
  using Writer = std::function<bool(const std::string&)>;
  PdfBackend(int widthPt, int heightPt, int dpi, Writer writer, POINT origin = {0, 0});
  ~PdfBackend() override;

  bool finish() override;
  // The file as it stands.
  std::string document() const;

protected:
  void drawPath(const VectorPath& path, const VectorFill& fill, const VectorStroke& stroke,
                bool evenOdd, const RECT* clip) override;
  void drawText(const TextRun& run, const DrawStyle& style, const RECT* clip) override;
  void drawImage(POINT at, const QImage& image, const RECT* clip) override;

private:
  // What the content stream has set, so that only changes are written.
  struct GraphicsState {
    std::string fill, stroke, dash;
    int lineWidth = 1;
    bool roundCap = true;
  };
  struct Image {
    int width, height;
    std::string deflated;
  };

  // Lines that may yet go on, stroked when anything else comes.
  struct Pending {
    bool active = false;
    VectorStroke stroke;
    std::string path;
    double endX = 0, endY = 0;
  };

  void flush();
  void setFill(const std::string& op);
  void setStroke(const VectorStroke& stroke);
  void beginClip(const RECT* clip);
  void endClip(const RECT* clip);
  int fontFor(const QFont& font);

  int widthPt_, heightPt_;
  POINT origin_;
  Writer writer_;
  std::string content_, scratch_;
  GraphicsState state_, savedState_;
  Pending pending_;
  std::vector<std::string> fonts_; // base font names, by resource number
  std::map<std::string, int> fontIds_;
  std::vector<Image> images_;
  bool finished_ = false, ok_ = true;
};

} // namespace gdi
