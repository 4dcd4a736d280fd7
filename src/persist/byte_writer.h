// A cursor that writes little-endian numbers and raw bytes into a block of
// fixed capacity (a file image, later a clipboard block). The caller sizes the
// block beforehand; writing past its end writes nothing and sets overflowed().
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteWriter {
public:
  ByteWriter(uint8_t* data, size_t capacity) : begin_(data), pos_(data), end_(data + capacity) {}

  size_t written() const { return static_cast<size_t>(pos_ - begin_); }
  bool overflowed() const { return overflowed_; }

  void u16(uint16_t v) {
    if (room(2)) {
      pos_[0] = static_cast<uint8_t>(v);
      pos_[1] = static_cast<uint8_t>(v >> 8);
      pos_ += 2;
    }
  }
  void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
  void u32(uint32_t v) {
    u16(static_cast<uint16_t>(v));
    u16(static_cast<uint16_t>(v >> 16));
  }
  void bytes(const void* src, size_t n) {
    if (n && room(n)) {
      std::memcpy(pos_, src, n);
      pos_ += n;
    }
  }
  void zeros(size_t n) {
    if (n && room(n)) {
      std::memset(pos_, 0, n);
      pos_ += n;
    }
  }

private:
  bool room(size_t n) {
    if (static_cast<size_t>(end_ - pos_) >= n)
      return true;
    overflowed_ = true;
    return false;
  }

  uint8_t* begin_;
  uint8_t* pos_;
  uint8_t* end_;
  bool overflowed_ = false;
};
