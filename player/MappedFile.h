#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A page that cannot be played, in words for the user (UTF-8).
class PageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file's bytes, mapped read-only rather than read: the system keeps only the
// pages in use, and a large page never needs a copy of itself.
class MappedFile {
 public:
  // Raises PageError for a folder, an empty file or one that cannot be read.
  explicit MappedFile(const std::string& fileName);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};
