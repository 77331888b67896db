#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text that is added to a work list many times, with its line breaks found
// once, as it is built.
class LineBlock {
 public:
  LineBlock() = default;
  explicit LineBlock(std::string_view bytes) { Append(bytes); }

  // Adds bytes at the end; every CR LF in them, or one that their first byte
  // completes, starts a line.
  void Append(std::string_view bytes);
  // The same as count Appends of bytes, with the breaks of one copy shifted.
  void AppendRepeated(std::string_view bytes, size_t count);
  void Reserve(size_t bytes) { bytes_.reserve(bytes); }

  std::string_view Bytes() const { return bytes_; }
  // Offsets just past each CR LF inside the bytes: "a\r\nb\r\n" => {3, 6}.
  const std::vector<size_t>& LineStarts() const { return lineStarts_; }

 private:
  std::string bytes_;
  std::vector<size_t> lineStarts_;
};
