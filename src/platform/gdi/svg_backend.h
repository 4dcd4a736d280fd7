// The SVG document device (svg_backend.cpp).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/vector_backend.h"

namespace gdi {

class SvgBackend : public VectorBackend {
public:
  // `writer` gets the whole document on finish() and says whether it was written.
  using Writer = std::function<bool(const std::string&)>;
  SvgBackend(int width, int height, Writer writer);
  ~SvgBackend() override;

  bool finish() override;
  // The document as it stands (head and body).
  std::string document() const;

protected:
  void drawPath(const VectorPath& path, const VectorFill& fill, const VectorStroke& stroke,
                bool evenOdd, const RECT* clip) override;
  void drawText(const TextRun& run, const DrawStyle& style, const RECT* clip) override;
  void drawImage(POINT at, const QImage& image, const RECT* clip) override;

private:
  // Lines that may yet go on, written when anything else comes.
  struct Pending {
    bool active = false;
    int under = -1, over = -1; // style classes
    VectorPath path;
  };

  std::string declarations(const VectorFill& fill, const VectorStroke& stroke, const RECT* clip);
  int classFor(const std::string& declarations);
  void writePath(int styleClass, const VectorPath& path);
  void flush();
  void appendClip(std::string& declarations, const RECT* clip);

  Writer writer_;
  Pending pending_;
  std::string body_;
  std::map<std::string, int> classes_;
  std::vector<const std::string*> classOrder_;
  std::map<std::array<LONG, 4>, int> clips_;
  std::vector<std::array<LONG, 4>> clipOrder_;
  bool finished_ = false, ok_ = true;
};

} // namespace gdi
