/*
 * Maps a regular, non-empty file for reading and reports what prevents it as a PageError. The
 * constructor opens, checks kind and size, and maps; the destructor unmaps.
 */
#include "player/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string Quoted(const std::string& fileName) { return "\u201C" + fileName + "\u201D"; }

PageError Unreadable(const std::string& fileName, int error) {
  return PageError(Quoted(fileName) + " cannot be read: " + std::strerror(error) + ".");
}

}  // namespace

MappedFile::MappedFile(const std::string& fileName) {
  // O_NONBLOCK keeps the open from waiting for a FIFO's writer, before the file's kind is known.
  int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw Unreadable(fileName, errno);
  struct stat status;
  if (fstat(fd, &status) != 0) {
    // Saved first, because close may overwrite errno.
    int error = errno;
    close(fd);
    throw Unreadable(fileName, error);
  }
  if (S_ISDIR(status.st_mode)) {
    close(fd);
    throw PageError(Quoted(fileName) + " is a folder, not a saved page.");
  }
  // A FIFO or a device has no bytes to map, and reading one could block.
  if (!S_ISREG(status.st_mode)) {
    close(fd);
    throw PageError(Quoted(fileName) + " is no file, so it holds no page.");
  }
  // mmap refuses a length of zero, so an empty file has to be caught here.
  if (status.st_size == 0) {
    close(fd);
    throw PageError(Quoted(fileName) + " is empty: there is nothing to play.");
  }
  size_ = static_cast<size_t>(status.st_size);
  data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
  int error = errno;
  // The mapping outlives its descriptor.
  close(fd);
  if (data_ == MAP_FAILED) {
    data_ = nullptr;
    throw Unreadable(fileName, error);
  }
  // The index reads the page once from start to end.
  madvise(data_, size_, MADV_SEQUENTIAL);
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) munmap(data_, size_);
}
