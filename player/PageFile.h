#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "player/PageIndex.h"

// A page that cannot be played, in words for the user (UTF-8).
class PageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file's bytes, read once into a page block of their own. They are not
// mapped: a mapped file that another program shortens while it is open ends
// the reader with SIGBUS, where a copy stays whole.
class PageFile {
 public:
  // Raises PageError for a folder, an empty file or one that cannot be read,
  // for one whose opening bytes are no page's, and for one larger than the
  // memory that the system offers (MemoryOffered, the recorder's rule), so
  // that filling its block can never be what ends the process. A file that
  // shrinks while it is read holds what was there. Bytes after the page that
  // belong to no document are left unread (PageEnd).
  explicit PageFile(const std::string& fileName, const ReadProgress& progress = {});

  std::string_view Bytes() const { return {static_cast<const char*>(block_.data), size_}; }
  // Whether bytes were left unread after the page and the file stops inside
  // a line, as a cut-off page does: of the bytes read, their index knows.
  bool TailEndsInsideALine() const { return endsInsideALine_; }
  // Whether writing through the name (its links followed) would write the
  // file that was read, by its device and inode.
  bool IsNamed(const std::string& fileName) const;

 private:
  // Given back when the file is, or when reading it fails.
  struct Block {
    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block();
    void* data = nullptr;
    size_t bytes = 0;
  };
  Block block_;
  size_t size_ = 0;
  bool endsInsideALine_ = false;
  uint64_t device_ = 0;
  uint64_t inode_ = 0;
};
