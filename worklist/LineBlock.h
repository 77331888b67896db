#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text that is added to a work list many times, with its line breaks found
// once, as it is built. A repeated run is kept as one copy and a count, so
// that a post of a million spacer lines costs one line until it is added.
class LineBlock {
 public:
  // count copies of bytes, and the offsets just past each CR LF inside one
  // copy: "a\r\nb\r\n" => {3, 6}. A break across two copies or pieces is not
  // among them; the reader finds it from the bytes at the seam.
  struct Piece {
    std::string bytes;
    size_t copies;
    std::vector<size_t> lineStarts;
  };

  LineBlock() = default;
  explicit LineBlock(std::string_view bytes) { Append(bytes); }

  // Adds bytes at the end.
  void Append(std::string_view bytes);
  // The same as count Appends of bytes.
  void AppendRepeated(std::string_view bytes, size_t count);
  // Room for bytes more of Append without moving.
  void Reserve(size_t bytes);

  // All bytes, every copy counted.
  size_t Size() const { return size_; }
  const std::vector<Piece>& Pieces() const { return pieces_; }

 private:
  std::vector<Piece> pieces_;
  size_t size_ = 0;
};
