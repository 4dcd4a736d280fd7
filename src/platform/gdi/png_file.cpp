#include "platform/gdi/png_file.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

namespace gdi {

namespace {

using Bytes = std::vector<unsigned char>;

// Rows are converted and handed to deflate this many at a time.
constexpr int kRowsPerBatch = 16;
// Rows go into bands of about this many bytes each, at most kMaxBands of them, which
// are deflated at the same time. The bands depend on the picture only, so the same
// pixels give the same file however many threads there were.
constexpr size_t kBytesPerBand = size_t{1} << 20;
constexpr size_t kMaxBands = 4;
// PNG chunks may hold up to 2^31 - 1 bytes; the image data is split well below that.
constexpr size_t kMaxChunk = size_t{1} << 30;

// A band of rows deflated on its own, as a raw deflate stream. Every band but the
// last ends on a byte boundary without a final block, so the bands joined make one
// stream (as parallel gzip writers do); their Adler-32s combine into the stream's.
struct Band {
  int firstRow = 0, endRow = 0;
  bool last = false;
  Bytes deflated;
  uint32_t adler = 1; // of no bytes
  z_off_t length = 0; // bytes of the band's rows as PNG stores them
  bool ok = false;
};

// Hands the deflater all of its input and takes all of its output, growing the
// output as needed. With a flush or the end of the stream asked for, everything
// taken so far is written.
bool pump(isal_zstream& z, Band& band) {
  for (;;) {
    if (z.avail_out == 0) {
      const size_t used = band.deflated.size();
      band.deflated.resize(used + std::clamp(used / 2, size_t{1} << 16, kMaxChunk));
      z.next_out = band.deflated.data() + used;
      z.avail_out = static_cast<uint32_t>(band.deflated.size() - used);
    }
    if (isal_deflate(&z) != COMP_OK)
      return false;
    if (z.avail_out != 0) // all input taken, and all output given
      return z.avail_in == 0 && (!z.end_of_stream || z.internal_state.state == ZSTATE_END);
  }
}

// A row's pixels as R, G, B bytes.
void storePixels(const QRgb* line, int width, unsigned char* out) {
  for (int x = 0; x < width; ++x, out += 3) {
    const QRgb p = line[x];
    out[0] = static_cast<unsigned char>(p >> 16);
    out[1] = static_cast<unsigned char>(p >> 8);
    out[2] = static_cast<unsigned char>(p);
  }
}

#if defined(__x86_64__)
// The same four pixels at a time: one byte shuffle drops each pixel's fourth byte and
// turns B, G, R in memory into R, G, B. Each store writes four bytes past the twelve
// it means, which the next pixels overwrite, so it stops two pixels before the end.
__attribute__((target("ssse3"))) void storePixelsShuffled(const QRgb* line, int width,
                                                          unsigned char* out) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  int x = 0;
  for (; x + 6 <= width; x += 4, out += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
  }
  storePixels(line + x, width - x, out);
}
#endif

// Rows as PNG stores them: a filter byte (0, none: drawings repeat runs and tiles
// that deflate finds unfiltered as well as filtered, and sooner), then R, G, B.
void storeRows(const QImage& image, int firstRow, int count, unsigned char* out) {
  const int width = image.width();
#if defined(__x86_64__)
  static const bool shuffles = __builtin_cpu_supports("ssse3");
#else
  constexpr bool shuffles = false;
#endif
  for (int y = firstRow; y < firstRow + count; ++y, out += 3 * static_cast<size_t>(width)) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    *out++ = 0;
#if defined(__x86_64__)
    if (shuffles) {
      storePixelsShuffled(line, width, out);
      continue;
    }
#endif
    storePixels(line, width, out);
  }
}

// Deflated by ISA-L's igzip at its level 2: about four times as fast as zlib's
// fastest level on drawings, for files about a tenth larger.
void deflateBand(const QImage& image, Band& band) {
  isal_zstream z;
  isal_deflate_init(&z);
  Bytes levelBuffer(ISAL_DEF_LVL2_DEFAULT);
  z.level = 2;
  z.level_buf = levelBuffer.data();
  z.level_buf_size = static_cast<uint32_t>(levelBuffer.size());
  const size_t rowBytes = 1 + 3 * static_cast<size_t>(image.width());
  Bytes rows(rowBytes * kRowsPerBatch);
  // Drawings shrink to a small part of their pixels; the output grows if not.
  band.deflated.resize(rowBytes * (band.endRow - band.firstRow) / 8 + 1024);
  z.next_out = band.deflated.data();
  z.avail_out = static_cast<uint32_t>(band.deflated.size());
  bool ok = true;
  for (int y = band.firstRow; ok && y < band.endRow; y += kRowsPerBatch) {
    const int count = std::min(kRowsPerBatch, band.endRow - y);
    const size_t bytes = rowBytes * count;
    storeRows(image, y, count, rows.data());
    band.adler = isal_adler32(band.adler, rows.data(), bytes);
    band.length += static_cast<z_off_t>(bytes);
    z.next_in = rows.data();
    z.avail_in = static_cast<uint32_t>(bytes);
    if (y + count >= band.endRow) {
      z.end_of_stream = band.last;
      z.flush = band.last ? NO_FLUSH : SYNC_FLUSH;
    }
    ok = pump(z, band);
  }
  band.deflated.resize(band.deflated.size() - z.avail_out);
  band.ok = ok;
}

// The rows split into bands, deflated by as many threads as there are cores for.
std::vector<Band> deflateRows(const QImage& image) {
  const int height = image.height();
  const size_t bytes = (1 + 3 * static_cast<size_t>(image.width())) * height;
  const size_t count =
      std::min({kMaxBands, bytes / kBytesPerBand, static_cast<size_t>(height / kRowsPerBatch)});
  std::vector<Band> bands(std::max(size_t{1}, count));
  for (size_t i = 0; i < bands.size(); ++i) {
    bands[i].firstRow = static_cast<int>(height * i / bands.size());
    bands[i].endRow = static_cast<int>(height * (i + 1) / bands.size());
  }
  bands.back().last = true;
  const size_t workers =
      std::clamp(size_t{std::thread::hardware_concurrency()}, size_t{1}, bands.size());
  auto work = [&](size_t first) {
    for (size_t i = first; i < bands.size(); i += workers)
      deflateBand(image, bands[i]);
  };
  std::vector<std::thread> helpers;
  size_t started = 1;
  try {
    for (; started < workers; ++started)
      helpers.emplace_back(work, started);
  } catch (const std::system_error&) {
  }
  work(0);
  for (size_t first = started; first < workers; ++first) // no thread to be had for these
    work(first);
  for (std::thread& helper : helpers)
    helper.join();
  return bands;
}

std::array<unsigned char, 4> bigEndian(uint32_t v) {
  return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
          static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

// Puts the PNG's bytes and chunks into memory.
class PngOut {
public:
  explicit PngOut(std::vector<char>& bytes) : bytes_(bytes) {}

  void raw(const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
  }
  void chunkStart(const char* type, size_t length) {
    raw(bigEndian(static_cast<uint32_t>(length)).data(), 4);
    crc_ = crc32(0, nullptr, 0);
    chunkData(type, 4);
  }
  void chunkData(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    crc_ = crc32_z(crc_, bytes, size);
    raw(bytes, size);
  }
  void chunkEnd() { raw(bigEndian(static_cast<uint32_t>(crc_)).data(), 4); }

private:
  std::vector<char>& bytes_;
  uLong crc_ = 0;
};

struct Span {
  const unsigned char* data;
  size_t size;
};

// The zlib stream (header, the bands, the Adler-32) as IDAT chunks of at most
// kMaxChunk bytes.
void writeImageData(PngOut& out, const std::vector<Span>& stream) {
  size_t total = 0;
  for (const Span& s : stream)
    total += s.size;
  size_t span = 0, offset = 0;
  while (total > 0) {
    const size_t chunk = std::min(total, kMaxChunk);
    out.chunkStart("IDAT", chunk);
    for (size_t left = chunk; left > 0;) {
      const size_t take = std::min(left, stream[span].size - offset);
      out.chunkData(stream[span].data + offset, take);
      left -= take, offset += take;
      if (offset == stream[span].size)
        ++span, offset = 0;
    }
    out.chunkEnd();
    total -= chunk;
  }
}

} // namespace

bool encodePng(const QImage& image, std::vector<char>* bytes) {
  if (!bytes || image.isNull() || image.format() != QImage::Format_RGB32)
    return false;
  const std::vector<Band> bands = deflateRows(image);
  uLong adler = adler32(0, nullptr, 0);
  for (const Band& band : bands) {
    if (!band.ok)
      return false;
    adler = adler32_combine(adler, band.adler, band.length);
  }

  bytes->clear();
  size_t deflated = 0;
  for (const Band& band : bands)
    deflated += band.deflated.size();
  bytes->reserve(deflated + deflated / kMaxChunk * 12 + 64);
  PngOut out(*bytes);
  out.raw("\x89PNG\r\n\x1a\n", 8);
  out.chunkStart("IHDR", 13);
  out.chunkData(bigEndian(static_cast<uint32_t>(image.width())).data(), 4);
  out.chunkData(bigEndian(static_cast<uint32_t>(image.height())).data(), 4);
  // 8 bits per sample, RGB, deflate, the standard row filters (each row names its
  // own), no interlacing.
  out.chunkData("\x08\x02\x00\x00\x00", 5);
  out.chunkEnd();

  // zlib header: deflate with a 32K window, fastest level; the check bits make it a
  // multiple of 31.
  static const unsigned char header[2] = {0x78, 0x01};
  const std::array<unsigned char, 4> trailer = bigEndian(static_cast<uint32_t>(adler));
  std::vector<Span> stream{{header, 2}};
  for (const Band& band : bands)
    stream.push_back({band.deflated.data(), band.deflated.size()});
  stream.push_back({trailer.data(), trailer.size()});
  writeImageData(out, stream);

  out.chunkStart("IEND", 0);
  out.chunkEnd();
  return true;
}

bool writePngFile(const QImage& image, const char* path) {
  std::vector<char> bytes;
  if (!path || !encodePng(image, &bytes))
    return false;
  std::FILE* file = std::fopen(path, "wb");
  if (!file)
    return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

} // namespace gdi
