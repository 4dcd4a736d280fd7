/*
 * Converts text between Windows-1252 bytes and UTF-8. Decoding maps each byte through codePointOf
 * and appends it with appendUtf8. Encoding walks the UTF-8 with decodeUtf8, which advances the
 * index itself, then maps each code point back with ansiByteOf. Either failure writes the
 * replacement. Both directions share HIGH_CONTROLS, so they stay inverse for every byte.
 */
#include "platform/codepage.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr char32_t HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte) {
  // Only 0x80..0x9F go through the table; every other byte is its own code point.
  return byte >= 0x80 && byte < 0xA0 ? HIGH_CONTROLS[byte - 0x80] : byte;
}

// Only code points below 0x10000 are handled, which covers everything codePointOf returns; e.g.
// 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i` and advances past it; -1 when malformed
// (then only the lead byte is skipped).
long decodeUtf8(std::string_view s, size_t& i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  int extra = lead < 0x80             ? 0
              : (lead & 0xE0) == 0xC0 ? 1
              : (lead & 0xF0) == 0xE0 ? 2
              : (lead & 0xF8) == 0xF0 ? 3
                                      : -1;
  // Needs i < s.size(); a sequence cut off by the end, e.g. 0xC3 as the last byte, fails here.
  if (extra < 0 || s.size() - i <= static_cast<size_t>(extra)) {
    ++i;
    return -1;
  }
  static constexpr unsigned char LEAD_MASK[4] = {0x7F, 0x1F, 0x0F, 0x07};
  long cp = lead & LEAD_MASK[extra];
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      // Skipping only the lead lets the next call re-read the bad byte as a possible lead.
      ++i;
      return -1;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr long MIN_FOR_LENGTH[4] = {0, 0x80, 0x800, 0x10000};
  // A well-formed sequence with a bad value, e.g. the overlong C0 80, is consumed whole and yields
  // one replacement.
  i += static_cast<size_t>(extra) + 1;
  if (cp < MIN_FOR_LENGTH[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return -1; // overlong forms and surrogates are not characters
  return cp;
}

int ansiByteOf(long cp) {
  // Code points in 0x80..0x9F map back only through the table, e.g. 0x81 to byte 0x81; the rest
  // give -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<int>(cp);
  for (int b = 0; b < 32; ++b)
    if (HIGH_CONTROLS[b] == static_cast<char32_t>(cp))
      return 0x80 + b;
  return -1;
}

} // namespace

std::string windows1252ToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char c : ansi)
    appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToWindows1252(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    long cp = decodeUtf8(utf8, i);
    int byte = cp < 0 ? -1 : ansiByteOf(cp);
    out += byte < 0 ? replacement : static_cast<char>(byte);
  }
  return out;
}
