#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a fuzzer's bytes as small choices and short texts; past the end every
// read gives zero or nothing, so every input is a whole program.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return position_ == size_; }
  uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
  // A text of up to maxLength bytes over a few letters, CR and LF frequent
  // among them: the bytes on which line rules turn.
  std::string LineText(size_t maxLength) {
    static constexpr char kLetters[] = {'a', '\r', '\n', '\r', '\n', 'b', '\x82', ';'};
    std::string text(Byte() % (maxLength + 1), ' ');
    for (char& c : text) c = kLetters[Byte() % sizeof kLetters];
    return text;
  }
  // Up to maxLength bytes as they come.
  std::string Bytes(size_t maxLength) {
    size_t length = Byte() % (maxLength + 1);
    std::string bytes;
    while (bytes.size() < length && !empty()) bytes.push_back(static_cast<char>(Byte()));
    return bytes;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};
