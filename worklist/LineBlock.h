#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text that is added to a work list many times, with its line breaks found once.
class LineBlock {
 public:
  explicit LineBlock(std::string bytes);

  std::string_view Bytes() const { return bytes_; }
  // Offsets just past each CR LF inside the bytes: "a\r\nb\r\n" => {3, 6}.
  const std::vector<size_t>& LineStarts() const { return lineStarts_; }

 private:
  std::string bytes_;
  std::vector<size_t> lineStarts_;
};
