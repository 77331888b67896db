#include "platform/FileStream.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/CodePage.h"
#include "platform/common/FileErrors.h"

// Saving replaces the file whole or not at all where the folder lets us:
// the bytes go into an unnamed file in the target's folder, which gets a name
// only once it holds them all, so a kill in between leaves nothing behind.
// Where the folder forbids new files, or where the file has other hard links
// that must keep seeing it, the file is written in place instead.

namespace {

EFCreateError CannotCreate(const std::string& fileName) {
  return CannotCreateFile(Cp932FromUtf8(fileName));
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, for the close's own error.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that writing through the name would write: links are followed to
// their end, a dangling one to the file that it names.
std::string FollowLinks(const std::string& fileName) {
  std::string path = fileName;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat entry;
    if (lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
    std::string link(PATH_MAX + 1, '\0');
    ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<size_t>(length) >= link.size()) throw CannotCreate(fileName);
    link.resize(static_cast<size_t>(length));
    path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
  }
  throw CannotCreate(fileName);
}

// The mode that creating the file afresh would give it.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Short whatever the target's name, so that a name of 255 bytes still saves.
std::string NameBeside(const std::string& folder) {
  unsigned char random[6];
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return {};
  char name[32];
  std::snprintf(name, sizeof name, "/.quillreel-%02x%02x%02x%02x%02x%02x", random[0], random[1],
                random[2], random[3], random[4], random[5]);
  return folder + name;
}

// The complete file, named at last: under the target's name where none is
// there yet, else under a name of its own that is then renamed over it.
bool LinkUnnamed(int fd, const std::string& folder, const std::string& target) {
  std::string self = "/proc/self/fd/" + std::to_string(fd);
  auto link = [&](const std::string& name) {
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  };
  if (link(target)) return true;
  if (errno != EEXIST) return false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string temporary = NameBeside(folder);
    if (temporary.empty()) return false;
    if (link(temporary)) {
      if (rename(temporary.c_str(), target.c_str()) == 0) return true;
      unlink(temporary.c_str());
      return false;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// A file in the folder to fill: unnamed, or where the file system has no
// unnamed files a named one, which a kill would leave behind. -1 and errno
// when the folder takes neither.
int OpenReplacement(const std::string& folder, mode_t mode, std::string& named) {
  int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  named = folder + "/.quillreel-XXXXXX";
  fd = mkostemp(named.data(), O_CLOEXEC);
  if (fd < 0) named.clear();
  return fd;
}

bool SyncFolder(const std::string& folder) {
  FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder that may not be read cannot be synced; the rename stands.
  if (!fd.valid()) return true;
  return fsync(fd.get()) == 0;
}

// Truncates and writes the file that fd holds open; links to it keep seeing it.
void WriteInPlace(FileDescriptor& fd, const std::string& fileName, std::string_view bytes) {
  if (ftruncate(fd.get(), 0) != 0) throw CannotCreate(fileName);
  bool stored = WriteAll(fd.get(), bytes) && fsync(fd.get()) == 0;
  if (!fd.Close() || !stored) throw WriteStoppedShort();
}

// Fills the replacement, then gives it the target's name.
void StoreReplacement(FileDescriptor& fd, const std::string& named, const std::string& fileName,
                      const std::string& target, mode_t mode, std::string_view bytes) {
  std::string folder = FolderOf(target);
  bool stored = fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), bytes) && fsync(fd.get()) == 0;
  bool published = stored && (named.empty() ? LinkUnnamed(fd.get(), folder, target)
                                            : rename(named.c_str(), target.c_str()) == 0);
  if (!named.empty() && !published) unlink(named.c_str());
  bool closed = fd.Close();
  if (!stored || (published && !closed)) throw WriteStoppedShort();
  if (!published) throw CannotCreate(fileName);
  if (!SyncFolder(folder)) throw WriteStoppedShort();
}

}  // namespace

void WriteFileReplacing(const std::string& fileName, std::string_view bytes) {
  std::string target = FollowLinks(fileName);
  std::string named;
  struct stat existing;
  if (stat(target.c_str(), &existing) != 0) {
    if (errno != ENOENT) throw CannotCreate(fileName);
    mode_t mode = NewFileMode();
    FileDescriptor fd(OpenReplacement(FolderOf(target), mode, named));
    if (!fd.valid()) throw CannotCreate(fileName);
    return StoreReplacement(fd, named, fileName, target, mode, bytes);
  }
  // A FIFO, a device or a folder is no page file; opening it could block.
  if (!S_ISREG(existing.st_mode)) throw CannotCreate(fileName);
  // An existing file that cannot be opened for writing stays unwritten.
  FileDescriptor inPlace(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened;
  if (!inPlace.valid() || fstat(inPlace.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
    throw CannotCreate(fileName);
  }
  if (opened.st_nlink > 1) return WriteInPlace(inPlace, fileName, bytes);
  mode_t mode = opened.st_mode & 07777;
  FileDescriptor fd(OpenReplacement(FolderOf(target), mode, named));
  if (fd.valid()) return StoreReplacement(fd, named, fileName, target, mode, bytes);
  // Where no file may be created beside it, the file itself still takes the bytes.
  if (errno != EACCES && errno != EPERM) throw CannotCreate(fileName);
  WriteInPlace(inPlace, fileName, bytes);
}
