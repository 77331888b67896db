#include "player/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

// The bytes in which a page shows its first post, a few lines after "<body>".
constexpr size_t kOpeningBytes = 64 << 10;

// A page that Quillreel saved begins with "<html>"; one that an editor
// touched may have gained a byte-order mark, blanks or capitals before it.
// Its first post follows within its opening bytes. Anything else is no page,
// however large, and is refused before more of it is read.
bool OpensLikeAPage(int fd) {
  std::string opening(kOpeningBytes, '\0');
  ssize_t got;
  do {
    got = pread(fd, opening.data(), opening.size(), 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return true;  // the read that follows gives the reason
  std::string_view bytes(opening.data(), static_cast<size_t>(got));
  // A short file holds what it holds; the index finds its posts or none.
  if (bytes.size() == kOpeningBytes && !HoldsPostHeader(bytes)) return false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  size_t start = bytes.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  std::string_view tag = bytes.substr(start, 5);
  return tag.size() == 5 && std::equal(tag.begin(), tag.end(), "<html", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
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
  if (!OpensLikeAPage(file.get())) throw PageError(NoPostsMessage(fileName));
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
