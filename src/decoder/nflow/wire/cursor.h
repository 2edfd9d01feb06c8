#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ostrel::decoder::nflow::wire {

// A read position over the bytes of one datagram. Every read checks the
// bound first: a read that needs more bytes than remain fails (or, for the
// "up to" forms, takes what remains), and nothing ever reads past the end.
// The bytes are not owned; they must outlive the cursor and every view it
// hands out.
class Cursor {
 public:
  Cursor() = default;
  explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - pos_; }
  size_t Position() const { return pos_; }
  bool Empty() const { return pos_ == bytes_.size(); }
  // The bytes not read yet.
  std::span<const uint8_t> Rest() const { return bytes_.subspan(pos_); }

  // Takes the next `n` bytes into `out`; false, with nothing consumed, when
  // fewer remain.
  bool Take(size_t n, std::span<const uint8_t>& out) {
    if (n > Remaining()) return false;
    out = bytes_.subspan(pos_, n);
    pos_ += n;
    return true;
  }

  // Takes the next `n` bytes, or all that remain when fewer do.
  std::span<const uint8_t> TakeUpTo(size_t n) {
    if (n > Remaining()) n = Remaining();
    std::span<const uint8_t> out = bytes_.subspan(pos_, n);
    pos_ += n;
    return out;
  }

  // Advances by `n` bytes, or to the end when fewer remain.
  void Skip(size_t n) { pos_ += n > Remaining() ? Remaining() : n; }
  void SkipToEnd() { pos_ = bytes_.size(); }

  bool ReadU8(uint8_t& out) {
    if (Remaining() < 1) return false;
    out = bytes_[pos_++];
    return true;
  }
  bool ReadU16(uint16_t& out) {
    if (Remaining() < 2) return false;
    out = static_cast<uint16_t>(bytes_[pos_] << 8 | bytes_[pos_ + 1]);
    pos_ += 2;
    return true;
  }
  bool ReadU32(uint32_t& out) {
    if (Remaining() < 4) return false;
    out = static_cast<uint32_t>(bytes_[pos_]) << 24 |
          static_cast<uint32_t>(bytes_[pos_ + 1]) << 16 |
          static_cast<uint32_t>(bytes_[pos_ + 2]) << 8 | static_cast<uint32_t>(bytes_[pos_ + 3]);
    pos_ += 4;
    return true;
  }

  // Reads of a size the caller has checked is there; 0 past the end.
  uint8_t U8() {
    uint8_t v = 0;
    ReadU8(v);
    return v;
  }
  uint16_t U16() {
    uint16_t v = 0;
    ReadU16(v);
    return v;
  }
  uint32_t U32() {
    uint32_t v = 0;
    ReadU32(v);
    return v;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace ostrel::decoder::nflow::wire
