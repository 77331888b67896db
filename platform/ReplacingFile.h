#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A file written piece by piece, as its bytes are made, that replaces the
// named file only once it is finished, as WriteFileReplacing replaces it
// whole: the bytes go into an unnamed file beside the target (or, where the
// file system has none, a hidden one that a failure or a terminating signal
// removes), which takes the target's name at the end with the old file's
// owner, mode and attributes. Where the file must be written in place (other
// hard links see it, or no file may be created beside it), the bytes wait in
// memory until the end, so that a failure still keeps the old file.
//
// Writes go to the position, which Seek moves: a container that learns a size
// only at its end writes it back over its header.
//
// Raises EFCreateError and EWriteError with the system's error number; the
// file is left unfinished (and nothing replaced) when it is destroyed before
// Finish. One at a time, on one thread.
class ReplacingFile {
 public:
  explicit ReplacingFile(const std::string& fileName);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  void Write(std::string_view bytes);
  void Seek(uint64_t offset);
  uint64_t Position() const;
  // The bytes up to the furthest written.
  uint64_t Size() const;
  // Reads back what was written, for a container that moves a part of it:
  // the bytes read, fewer at the end.
  size_t ReadAt(uint64_t offset, char* bytes, size_t size) const;
  // Gives the bytes the file's name.
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
