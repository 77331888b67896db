#include "player/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kReadStep = 16 << 20;

std::string Quoted(const std::string& fileName) { return "\u201C" + fileName + "\u201D"; }

PageError Unreadable(const std::string& fileName, int error) {
  return PageError(Quoted(fileName) + " cannot be read: " + std::strerror(error) + ".");
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(fd_); }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

PageFile::PageFile(const std::string& fileName, const ReadProgress& progress) {
  int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw Unreadable(fileName, errno);
  Descriptor file(fd);
  struct stat status;
  if (fstat(file.get(), &status) != 0) throw Unreadable(fileName, errno);
  if (S_ISDIR(status.st_mode))
    throw PageError(Quoted(fileName) + " is a folder, not a saved page.");
  // A FIFO or a device has no length to read up to, and reading one could block.
  if (!S_ISREG(status.st_mode)) {
    throw PageError(Quoted(fileName) + " is no file, so it holds no page.");
  }
  if (status.st_size == 0)
    throw PageError(Quoted(fileName) + " is empty: there is nothing to play.");

  auto wanted = static_cast<size_t>(status.st_size);
  // Left uninitialised: the read touches each page once.
  bytes_.reset(new char[wanted]);
  while (size_ < wanted) {
    ssize_t got = read(file.get(), bytes_.get() + size_, std::min(kReadStep, wanted - size_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Unreadable(fileName, errno);
    if (got == 0) break;
    size_ += static_cast<size_t>(got);
    if (progress) progress(size_);
  }
  if (size_ == 0) throw PageError(Quoted(fileName) + " is empty: there is nothing to play.");
}
