#include "platform/FileStream.h"
#include "platform/ReplacingFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/common/FileErrors.h"

// Saving replaces the file whole or not at all where the folder lets us:
// the bytes go into an unnamed file in the target's folder, which gets a name
// only once it holds them all, so a kill in between leaves nothing behind.
// The replacement takes over the old file's owner, group, mode and extended
// attributes (its access ACL among them) before it takes the name. Where the
// folder forbids new files, where the file has other hard links that must
// keep seeing it, or where the replacement cannot be given all the old file
// had, the file is written in place instead.

namespace {

// Each with the system's reason, errno at the moment of the failure.
EFCreateError CannotCreate(const std::string& fileName, int error = errno) {
  return CannotCreateFile(Cp932FromUtf8(fileName), error);
}

EWriteError StoppedShort(int error = errno) { return WriteStoppedShort(error); }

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
    if (length < 0) throw CannotCreate(fileName);
    if (length == 0 || static_cast<size_t>(length) >= link.size())
      throw CannotCreate(fileName, ENAMETOOLONG);
    link.resize(static_cast<size_t>(length));
    path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
  }
  throw CannotCreate(fileName, ELOOP);
}

// The mode that creating the file afresh would give it.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// False with errno set when fewer bytes were stored.
bool WriteAll(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    ssize_t written = pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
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

// Where the file system has no unnamed files, the replacement has a name from
// its creation until it is renamed over the target or removed. A signal that
// would end the program meanwhile (hangup, interrupt, quit, termination)
// or passing a file-size limit) removes the file first and then takes its course; what no program
// can catch (SIGKILL, a crash of the system, a power cut) still leaves it behind. Saves run one at
// a time, on the user-interface thread.
class NamedReplacement {
 public:
  NamedReplacement() = default;
  NamedReplacement(const NamedReplacement&) = delete;
  NamedReplacement& operator=(const NamedReplacement&) = delete;
  ~NamedReplacement() { Forget(); }

  // A new file in the folder, or -1 and errno.
  int Create(const std::string& folder) {
    std::string pattern = folder + "/.quillreel-XXXXXX";
    if (pattern.size() >= sizeof name_) {
      errno = ENAMETOOLONG;
      return -1;
    }
    pattern.copy(name_, pattern.size());
    name_[pattern.size()] = '\0';
    // mkostemp fills in the name before it creates the file, so the handlers
    // know it from the first moment the file is there.
    Guard();
    int fd = mkostemp(name_, O_CLOEXEC);
    if (fd < 0) Forget();
    return fd;
  }
  bool Exists() const { return guarded_; }
  const char* Name() const { return name_; }
  void Remove() {
    unlink(name_);
    Forget();
  }
  // The file has the target's name now, or none.
  void Forget() {
    if (!guarded_) return;
    for (size_t i = 0; i < kSignals.size(); ++i) {
      if (replaced_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
      replaced_[i] = false;
    }
    guarded_ = false;
  }

 private:
  // A file-size limit ends a program that does not ignore SIGXFSZ.
  static constexpr std::array<int, 5> kSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ};

  // Only a signal that would end the program is caught; one that is ignored
  // or handled keeps its way.
  void Guard() {
    guarded_ = true;
    for (size_t i = 0; i < kSignals.size(); ++i) {
      struct sigaction removing {};
      removing.sa_handler = RemoveAndEnd;
      removing.sa_flags = SA_RESETHAND | SA_NODEFER;
      sigemptyset(&removing.sa_mask);
      if (sigaction(kSignals[i], nullptr, &previous_[i]) == 0 &&
          previous_[i].sa_handler == SIG_DFL && !(previous_[i].sa_flags & SA_SIGINFO)) {
        replaced_[i] = sigaction(kSignals[i], &removing, nullptr) == 0;
      }
    }
  }
  // The handler's reset action is the default one, which the raise then takes.
  static void RemoveAndEnd(int signal) {
    int saved = errno;
    unlink(name_);
    errno = saved;
    raise(signal);
  }

  static inline char name_[PATH_MAX];
  static inline struct sigaction previous_[kSignals.size()];
  static inline bool replaced_[kSignals.size()];
  bool guarded_ = false;
};

// A file in the folder to fill: unnamed, or where the file system has no
// unnamed files a named one. -1 and errno when the folder takes neither.
int OpenReplacement(const std::string& folder, mode_t mode, NamedReplacement& named) {
  // Read and write: a container may read back what it wrote.
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  return named.Create(folder);
}

bool SyncFolder(const std::string& folder) {
  FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder that may not be read cannot be synced; the rename stands.
  if (!fd.valid()) return true;
  return fsync(fd.get()) == 0;
}

// Room for length bytes before a byte of the old file is overwritten: what
// goes past the old end is reserved (by the file system, or where it cannot,
// by writing zeros there), so a disk too full for the page fails here and
// leaves the old file as it was. The old bytes' own blocks are overwritten
// in place and need no more room.
bool ReserveLength(int fd, off_t oldLength, size_t length) {
  if (static_cast<off_t>(length) <= oldLength) return true;
  int error = posix_fallocate(fd, oldLength, static_cast<off_t>(length) - oldLength);
  if (error == 0) return true;
  // What was reserved before the disk ran full goes again; should that fail
  // too, zeros follow the old bytes. The save has failed either way.
  [[maybe_unused]] bool trimmed = ftruncate(fd, oldLength) == 0;
  errno = error;
  return false;
}

// Writes the file that fd holds open; links to it keep seeing it.
void WriteInPlace(FileDescriptor& fd, const struct stat& old, std::string_view bytes) {
  if (!ReserveLength(fd.get(), old.st_size, bytes.size())) throw StoppedShort();
  bool stored = WriteAll(fd.get(), bytes, 0) &&
                ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 && fsync(fd.get()) == 0;
  int error = errno;
  if (!fd.Close() && stored) throw StoppedShort();
  if (!stored) throw StoppedShort(error);
}

// The names of the extended attributes that fd has, or nothing when they
// cannot be read; a file system without them has none.
std::optional<std::vector<std::string>> AttributeNames(int fd) {
  for (;;) {
    ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0 && errno == ENOTSUP) return std::vector<std::string>{};
    if (size < 0) return std::nullopt;
    std::string list(static_cast<size_t>(size), '\0');
    ssize_t got = flistxattr(fd, list.data(), list.size());
    // Another process added one in between: ask again.
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return std::nullopt;
    std::vector<std::string> names;
    for (size_t at = 0; at < static_cast<size_t>(got); at += names.back().size() + 1) {
      names.emplace_back(list.c_str() + at);
    }
    return names;
  }
}

std::optional<std::string> AttributeValue(int fd, const std::string& name) {
  for (;;) {
    ssize_t size = fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string value(static_cast<size_t>(size), '\0');
    ssize_t got = fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return std::nullopt;
    value.resize(static_cast<size_t>(got));
    return value;
  }
}

// Gives the replacement the old file's extended attributes, and only those:
// its access ACL ("system.posix_acl_access") comes along as one of them, and
// one that the folder's default ACL gave the replacement goes.
bool TakeOverAttributes(int old, int replacement) {
  std::optional<std::vector<std::string>> names = AttributeNames(old);
  std::optional<std::vector<std::string>> own = AttributeNames(replacement);
  if (!names || !own) return false;
  for (const std::string& name : *own) {
    if (std::find(names->begin(), names->end(), name) == names->end() &&
        fremovexattr(replacement, name.c_str()) != 0) {
      return false;
    }
  }
  for (const std::string& name : *names) {
    std::optional<std::string> value = AttributeValue(old, name);
    if (!value || fsetxattr(replacement, name.c_str(), value->data(), value->size(), 0) != 0) {
      return false;
    }
  }
  return true;
}

// Where the replacement cannot have the old file's owner, group or
// attributes, as when the file belongs to another user, the old file is
// written in place.
bool TakeOverOwnerAndAttributes(int old, int replacement, const struct stat& existing) {
  return fchown(replacement, existing.st_uid, existing.st_gid) == 0 &&
         TakeOverAttributes(old, replacement);
}

}  // namespace

struct ReplacingFile::State {
  std::string fileName;
  std::string target;
  NamedReplacement named;
  // The replacement being filled, or nothing where the file is written in
  // place at the end from inPlaceBytes.
  std::optional<FileDescriptor> replacement;
  mode_t mode = 0;
  std::optional<FileDescriptor> inPlace;
  struct stat opened {};
  std::string inPlaceBytes;
  uint64_t position = 0;
  uint64_t size = 0;
  bool finished = false;

  void OpenReplacementIn(const std::string& folder) {
    replacement.emplace(OpenReplacement(folder, mode, named));
  }
};

ReplacingFile::ReplacingFile(const std::string& fileName) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.fileName = fileName;
  s.target = FollowLinks(fileName);
  std::string folder = FolderOf(s.target);
  struct stat existing;
  if (stat(s.target.c_str(), &existing) != 0) {
    if (errno != ENOENT) throw CannotCreate(fileName);
    s.mode = NewFileMode();
    s.OpenReplacementIn(folder);
    if (!s.replacement->valid()) throw CannotCreate(fileName);
    return;
  }
  // A FIFO, a device or a folder is no page file; opening it could block.
  if (!S_ISREG(existing.st_mode))
    throw CannotCreate(fileName, S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
  // An existing file that cannot be opened for writing stays unwritten.
  s.inPlace.emplace(open(s.target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!s.inPlace->valid() || fstat(s.inPlace->get(), &s.opened) != 0) throw CannotCreate(fileName);
  if (!S_ISREG(s.opened.st_mode)) throw CannotCreate(fileName, EINVAL);
  if (s.opened.st_nlink > 1) return;
  s.mode = s.opened.st_mode & 07777;
  s.OpenReplacementIn(folder);
  if (s.replacement->valid() &&
      TakeOverOwnerAndAttributes(s.inPlace->get(), s.replacement->get(), s.opened)) {
    s.inPlace.reset();
    return;
  }
  // Where no file may be created beside it, the file itself still takes the bytes.
  if (!s.replacement->valid() && errno != EACCES && errno != EPERM) throw CannotCreate(fileName);
  if (s.named.Exists()) s.named.Remove();
  s.replacement.reset();
}

// An unfinished unnamed file goes with its descriptor; a named one is removed.
ReplacingFile::~ReplacingFile() {
  if (!state_->finished && state_->named.Exists()) state_->named.Remove();
}

void ReplacingFile::Write(std::string_view bytes) {
  State& s = *state_;
  if (!s.replacement) {
    if (s.inPlaceBytes.size() < s.position + bytes.size())
      s.inPlaceBytes.resize(s.position + bytes.size());
    s.inPlaceBytes.replace(s.position, bytes.size(), bytes);
  } else if (!WriteAll(s.replacement->get(), bytes, static_cast<off_t>(s.position))) {
    throw StoppedShort();
  }
  s.position += bytes.size();
  s.size = std::max(s.size, s.position);
}

uint64_t ReplacingFile::Size() const { return state_->size; }

size_t ReplacingFile::ReadAt(uint64_t offset, char* bytes, size_t size) const {
  const State& s = *state_;
  if (offset >= s.size) return 0;
  size = static_cast<size_t>(std::min<uint64_t>(size, s.size - offset));
  if (!s.replacement) {
    s.inPlaceBytes.copy(bytes, size, offset);
    return size;
  }
  for (size_t done = 0; done < size;) {
    ssize_t got =
        pread(s.replacement->get(), bytes + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw StoppedShort();
    if (got == 0) return done;
    done += static_cast<size_t>(got);
  }
  return size;
}

void ReplacingFile::Seek(uint64_t offset) { state_->position = offset; }

uint64_t ReplacingFile::Position() const { return state_->position; }

// The mode is set after the bytes are written: a write by an ordinary user
// drops the set-user and set-group bits, as a change of owner does.
void ReplacingFile::Finish() {
  State& s = *state_;
  s.finished = true;
  if (!s.replacement) return WriteInPlace(*s.inPlace, s.opened, s.inPlaceBytes);
  FileDescriptor& fd = *s.replacement;
  std::string folder = FolderOf(s.target);
  bool stored = fchmod(fd.get(), s.mode) == 0 && fsync(fd.get()) == 0;
  bool published = stored && (s.named.Exists() ? rename(s.named.Name(), s.target.c_str()) == 0
                                               : LinkUnnamed(fd.get(), folder, s.target));
  int error = errno;
  if (published) {
    s.named.Forget();
  } else if (s.named.Exists()) {
    s.named.Remove();
  }
  bool closed = fd.Close();
  if (!closed && published) throw StoppedShort();
  if (!stored) throw StoppedShort(error);
  if (!published) throw CannotCreate(s.fileName, error);
  if (!SyncFolder(folder)) throw StoppedShort();
}

void WriteFileReplacing(const std::string& fileName, std::string_view bytes) {
  ReplacingFile file(fileName);
  file.Write(bytes);
  file.Finish();
}
