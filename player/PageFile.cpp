#include "player/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/MemoryStatus.h"
#include "platform/PageMemory.h"

#include "player/PageMessages.h"
#include "player/Words.h"

namespace {

constexpr size_t kReadStep = 16 << 20;
// Most of the cost of reading a large page is the system's clearing of the
// fresh memory it lands in, which large pages make several times cheaper.
constexpr size_t kLargePagesFrom = size_t{4} << 20;

// The system's reason in the system's words (strerror follows the locale).
PageError Unreadable(const std::string& fileName, int error) {
  return PageError(Words("PageFile", "\u201C%1\u201D cannot be read: %2.")
                       .Arg(fileName)
                       .Arg(std::strerror(error)));
}

// The file's opening bytes, read without moving its offset, judged as a
// page's; a file that cannot be read is left to the read that follows.
bool FileOpensLikeAPage(int fd) {
  std::string opening(kOpeningBytes, '\0');
  ssize_t got;
  do {
    got = pread(fd, opening.data(), opening.size(), 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return true;  // the read that follows gives the reason
  return OpensLikeAPage(std::string_view(opening.data(), static_cast<size_t>(got)));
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
    throw PageError(
        Words("PageFile", "\u201C%1\u201D is a folder, not a saved page.").Arg(fileName));
  // A FIFO or a device has no length to read up to, and reading one could block.
  if (!S_ISREG(status.st_mode)) {
    throw PageError(
        Words("PageFile", "\u201C%1\u201D is no file, so it holds no page.").Arg(fileName));
  }
  if (status.st_size == 0) throw PageError(EmptyPageMessage(fileName));
  device_ = status.st_dev;
  inode_ = status.st_ino;
  if (!FileOpensLikeAPage(file.get())) throw PageError(NoPostsMessage(fileName));
  // Memory that a cgroup limits is taken without complaint and then ends the
  // process once it is filled: the page must fit in what is offered.
  if (static_cast<uint64_t>(status.st_size) > MemoryOffered())
    throw PageError(TooLargeMessage(fileName));

  auto wanted = static_cast<size_t>(status.st_size);
  block_.data = MapPageBlock(wanted, wanted >= kLargePagesFrom);
  block_.bytes = PageBlockSize(wanted);
  char* bytes = static_cast<char*>(block_.data);
  while (size_ < wanted) {
    ssize_t got = read(file.get(), bytes + size_, std::min(kReadStep, wanted - size_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Unreadable(fileName, errno);
    if (got == 0) break;
    size_ += static_cast<size_t>(got);
    if (progress) progress(size_);
  }
  if (size_ == 0) throw PageError(EmptyPageMessage(fileName));
}

bool PageFile::IsNamed(const std::string& fileName) const {
  struct stat status;
  return stat(fileName.c_str(), &status) == 0 && status.st_dev == device_ &&
         status.st_ino == inode_;
}

PageFile::Block::~Block() {
  if (data != nullptr) UnmapPageBlock(data, bytes);
}
