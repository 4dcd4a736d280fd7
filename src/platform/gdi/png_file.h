// PNG files of raster surfaces, written for speed: the command-line tool's
// pictures are large (a 2000 x 1500 drawing is 9 MB of pixels) and the toolkit's
// writer spends several times longer on its filter search and compression than
// on painting them.
#pragma once

#include <QImage>

#include <vector>

namespace gdi {

// Writes `image` (Format_RGB32) to `path` as an 8-bit RGB PNG, without filtering
// and with a fast deflater, the rows shared out among a few threads. The same
// pixels give the same bytes however many cores there are. False when the file
// cannot be written whole.
bool writePngFile(const QImage& image, const char* path);

// The same PNG bytes in memory (for the clipboard); false when `image` is not
// Format_RGB32.
bool encodePng(const QImage& image, std::vector<char>* bytes);

} // namespace gdi
