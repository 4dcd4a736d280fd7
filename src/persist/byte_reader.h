// A cursor over bytes in memory that never reads past their end. Numbers are
// little-endian whatever the machine. Readers of untrusted data check
// remaining() before a group of reads; a read past the end yields zeros, reads
// nothing and leaves the cursor at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteReader {
public:
  ByteReader(const uint8_t* data, size_t size) : pos_(data), end_(data + size) {}

  size_t remaining() const { return static_cast<size_t>(end_ - pos_); }
  bool atEnd() const { return pos_ == end_; }
  void skipToEnd() { pos_ = end_; }

  uint16_t u16() {
    if (remaining() < 2)
      return exhaust();
    uint16_t v = static_cast<uint16_t>(pos_[0] | (pos_[1] << 8));
    pos_ += 2;
    return v;
  }
  int16_t i16() { return static_cast<int16_t>(u16()); }
  uint32_t u32() {
    uint32_t low = u16();
    return low | (static_cast<uint32_t>(u16()) << 16);
  }

  // Copies `n` bytes to `dest`; false, with nothing read, when fewer remain.
  bool bytes(void* dest, size_t n) {
    if (remaining() < n) {
      exhaust();
      return false;
    }
    if (n)
      std::memcpy(dest, pos_, n);
    pos_ += n;
    return true;
  }

  bool skip(size_t n) {
    if (remaining() < n) {
      exhaust();
      return false;
    }
    pos_ += n;
    return true;
  }

private:
  uint16_t exhaust() {
    pos_ = end_;
    return 0;
  }

  const uint8_t* pos_;
  const uint8_t* end_;
};
