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

// Reads begin small and double, so that a page's end found in its first
// bytes leaves little more read; kFirstReadStep leaves room for kOpeningBytes
// after a small page.
constexpr size_t kFirstReadStep = 256 << 10;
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

// Whether the file's last bytes are a CR LF; those of a file that shrank or
// cannot be read are taken for a line's middle.
bool FileEndsALine(int fd, off_t size) {
  char end[2];
  ssize_t got;
  do {
    got = pread(fd, end, sizeof end, size - static_cast<off_t>(sizeof end));
  } while (got < 0 && errno == EINTR);
  return got == 2 && end[0] == '\r' && end[1] == '\n';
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
  PageEnd pageEnd;
  size_t step = kFirstReadStep;
  while (size_ < wanted) {
    ssize_t got = read(file.get(), bytes + size_, std::min(step, wanted - size_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Unreadable(fileName, errno);
    if (got == 0) break;
    size_ += static_cast<size_t>(got);
    step = std::min(2 * step, kReadStep);
    // The rest belongs to no document: the block's pages for it are never
    // touched, so they take no memory; less than the last step was read
    // past the page's end.
    if (size_ < wanted && pageEnd.Reached(Bytes())) {
      size_ = pageEnd.At();
      endsInsideALine_ = !FileEndsALine(file.get(), status.st_size);
      break;
    }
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
