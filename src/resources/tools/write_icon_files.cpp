// write_icon_files DIR: the program's icon resource as the desktop's icon theme
// files, under DIR laid out as the hicolor theme: NxN/apps/quillora.png for the
// usual sizes from 16 to 256 pixels, and scalable/apps/quillora.svg. Run at
// build time, so the installed icons are always the program's own.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "resources/icon_resource.h"
#include "resources/program_name.h"
#include "resources/resource_pixels.h"

namespace {

namespace fs = std::filesystem;

constexpr int SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0; // premultiplied, 0..255
};

Rgba premultiplied(uint32_t argb) {
  double a = (argb >> 24) & 0xFF;
  return {((argb >> 16) & 0xFF) * a / 255, ((argb >> 8) & 0xFF) * a / 255, (argb & 0xFF) * a / 255,
          a};
}

// The icon at size x size: each new pixel averages the source pixels it
// covers, weighted by the area covered. Whole multiples keep every pixel sharp.
std::vector<uint8_t> resample(const std::vector<uint32_t>& argb, int from, int size) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(size) * size * 4);
  const double scale = static_cast<double>(from) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgba sum;
      double area = 0;
      const double x0 = x * scale, x1 = (x + 1) * scale, y0 = y * scale, y1 = (y + 1) * scale;
      for (int sy = static_cast<int>(y0); sy < from && sy < y1; ++sy) {
        double h = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < from && sx < x1; ++sx) {
          double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) * h;
          Rgba p = premultiplied(argb[static_cast<size_t>(sy) * from + sx]);
          sum.r += p.r * w, sum.g += p.g * w, sum.b += p.b * w, sum.a += p.a * w;
          area += w;
        }
      }
      double a = area > 0 ? sum.a / area : 0;
      auto channel = [&](double c) {
        return static_cast<uint8_t>(a > 0 ? std::min(255.0, c / area * 255 / a + 0.5) : 0);
      };
      rgba.push_back(channel(sum.r));
      rgba.push_back(channel(sum.g));
      rgba.push_back(channel(sum.b));
      rgba.push_back(static_cast<uint8_t>(a + 0.5));
    }
  }
  return rgba;
}

void putWord(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out += static_cast<char>((value >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
  putWord(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  putWord(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                           static_cast<uInt>(body.size()))));
}

// An 8-bit RGBA PNG of size x size pixels.
bool writePng(const fs::path& path, const std::vector<uint8_t>& rgba, int size) {
  std::string raw;
  for (int y = 0; y < size; ++y) {
    raw += '\0'; // no filter
    raw.append(reinterpret_cast<const char*>(rgba.data()) + static_cast<size_t>(y) * size * 4,
               static_cast<size_t>(size) * 4);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    return false;
  packed.resize(packedSize);

  std::string header;
  putWord(header, static_cast<uint32_t>(size));
  putWord(header, static_cast<uint32_t>(size));
  header +=
      std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", "");
  std::ofstream out(path, std::ios::binary);
  out << png;
  return static_cast<bool>(out.flush());
}

// The icon as a scalable picture: one square per run of like pixels in a row,
// drawn with crisp edges, so that it scales as the pixel art it is.
bool writeSvg(const fs::path& path, const std::vector<uint32_t>& argb, int size) {
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
      << "\" viewBox=\"0 0 " << size << " " << size << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size;) {
      uint32_t colour = argb[static_cast<size_t>(y) * size + x];
      int run = 1;
      while (x + run < size && argb[static_cast<size_t>(y) * size + x + run] == colour)
        ++run;
      if (colour >> 24) {
        char fill[8];
        std::snprintf(fill, sizeof fill, "#%06x", colour & 0xFFFFFF);
        out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run
            << "\" height=\"1\" fill=\"" << fill << "\"/>\n";
      }
      x += run;
    }
  }
  out << "</svg>\n";
  return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_icon_files DIR\n");
    return 2;
  }
  const IconResource* icon = findIconResource(PROGRAM_NAME);
  if (!icon)
    return 1;
  const std::vector<uint32_t> argb = iconToArgb32(*icon);
  const fs::path root = argv[1];
  std::error_code ec;
  for (int size : SIZES) {
    fs::path folder = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(folder, ec);
    if (!writePng(folder / "quillora.png", resample(argb, ICON_SIZE, size), size)) {
      std::fprintf(stderr, "write_icon_files: cannot write %s\n", folder.c_str());
      return 1;
    }
  }
  fs::path scalable = root / "scalable" / "apps";
  fs::create_directories(scalable, ec);
  if (!writeSvg(scalable / "quillora.svg", argb, ICON_SIZE)) {
    std::fprintf(stderr, "write_icon_files: cannot write %s\n", scalable.c_str());
    return 1;
  }
  return 0;
}
