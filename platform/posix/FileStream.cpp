#include "platform/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/CodePage.h"
#include "platform/common/FileErrors.h"

namespace {

EFCreateError CannotCreate(const std::string& fileName) {
  return CannotCreateFile(Cp932FromUtf8(fileName));
}

// Writing through a link writes the file it points to, as replacing in place would.
std::string ResolvedTarget(const std::string& fileName) {
  struct stat link;
  if (lstat(fileName.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return fileName;
  char resolved[PATH_MAX];
  return realpath(fileName.c_str(), resolved) != nullptr ? std::string(resolved) : fileName;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode that creating the file in place would have given it.
mode_t ModeFor(const std::string& target) {
  struct stat existing;
  if (stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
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

}  // namespace

void WriteFileReplacing(const std::string& fileName, std::string_view bytes) {
  std::string target = ResolvedTarget(fileName);
  // An existing file that could not be opened for writing stays unwritable.
  int existing = open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (existing >= 0) {
    close(existing);
  } else if (errno != ENOENT) {
    throw CannotCreate(fileName);
  }
  std::string temporary = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
  int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw CannotCreate(fileName);
  bool stored = fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  stored = close(fd) == 0 && stored;
  if (!stored) {
    unlink(temporary.c_str());
    throw WriteStoppedShort();
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    throw CannotCreate(fileName);
  }
}
