#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "tests/support/NoUnnamedFiles.h"
#include "worklist/WorkList.h"

namespace {

// "ファイル %s を作成できません" around the name.
const std::string kCannotCreateBefore = "\x83\x74\x83\x40\x83\x43\x83\x8B\x20";
const std::string kCannotCreateAfter =
    "\x20\x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// "ストリームへの書き込みエラー"
const std::string kWriteError =
    "\x83\x58\x83\x67\x83\x8A\x81\x5B\x83\x80\x82\xD6\x82\xCC\x8F\x91\x82\xAB\x8D\x9E\x82\xDD"
    "\x83\x47\x83\x89\x81\x5B";

class SaveToFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "quillreel-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + folder_ + "'").c_str()), 0); }

  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    DIR* dir = opendir(folder_.c_str());
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    return names;
  }

  std::string folder_;
};

// Runs check in a child process, where limits and identities can change, and
// gives its wait status; a check that blocks is ended after ten seconds.
int StatusOfChild(const std::function<bool()>& check) {
  pid_t child = fork();
  if (child == 0) {
    alarm(10);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// The child's exit status carries the verdict.
bool SucceedsInChild(const std::function<bool()>& check) {
  int status = StatusOfChild(check);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Root writes anywhere; a refusal needs an ordinary user.
bool BecomeNobody() { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }

// The message of the EFCreateError that saving list to name raises, or "".
std::string CreateErrorOf(const WorkList& list, const std::string& name) {
  try {
    list.SaveToFile(name);
  } catch (const EFCreateError& error) {
    return error.Message();
  }
  return "";
}

TEST_F(SaveToFile, WritesTheTextByteForByte) {
  WorkList empty;
  empty.SaveToFile(PathOf("empty.html"));
  EXPECT_EQ(Read(PathOf("empty.html")), "");

  WorkList page;
  page.Add("<html>");
  page.Add("\x96\xBC\x96\xB3\n\x82\xB5");
  page.SaveToFile(PathOf("page"));
  EXPECT_EQ(Read(PathOf("page")), "<html>\r\n\x96\xBC\x96\xB3\n\x82\xB5\r\n");
}

TEST_F(SaveToFile, ReplacesAnExistingFileWholeAndKeepsItsMode) {
  std::string path = PathOf("page.html");
  Write(path, std::string(1000, 'x'));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  WorkList list;
  list.Add("short");
  list.SaveToFile(path);
  EXPECT_EQ(Read(path), "short\r\n");
  struct stat saved;
  ASSERT_EQ(stat(path.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.html"});
}

TEST_F(SaveToFile, NamesTheFileItCannotCreate) {
  WorkList list;
  list.Add("a");
  for (const std::string& name : {PathOf("missing/page.html"), folder_}) {
    try {
      list.SaveToFile(name);
      ADD_FAILURE() << "saved to " << name;
    } catch (const EFCreateError& error) {
      EXPECT_EQ(error.Message(), kCannotCreateBefore + name + kCannotCreateAfter);
    }
  }
}

TEST_F(SaveToFile, FolderWithoutWriteRightIsRefused) {
  std::string locked = PathOf("locked");
  ASSERT_EQ(mkdir(locked.c_str(), 0555), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  bool refused = SucceedsInChild([&] {
    if (!BecomeNobody()) return false;
    WorkList list;
    list.Add("a");
    try {
      list.SaveToFile(locked + "/page.html");
    } catch (const EFCreateError& error) {
      return error.Message() == kCannotCreateBefore + locked + "/page.html" + kCannotCreateAfter;
    }
    return false;
  });
  EXPECT_TRUE(refused);
}

// A full disk, as a file-size limit: the write stops short, the previous file
// stays as it was and nothing is left beside it.
TEST_F(SaveToFile, ShortWriteKeepsThePreviousFile) {
  std::string path = PathOf("page.html");
  Write(path, "previous page");
  bool reported = SucceedsInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    WorkList list;
    list.Add(std::string(100000, 'x'));
    try {
      list.SaveToFile(path);
    } catch (const EWriteError& error) {
      return error.Message() == kWriteError;
    }
    return false;
  });
  EXPECT_TRUE(reported);
  EXPECT_EQ(Read(path), "previous page");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.html"});
}

// A kill while the bytes are written, here the moment they pass a file-size
// limit: the previous page stays, and nothing else.
TEST_F(SaveToFile, KillDuringTheWriteLeavesNothingBehind) {
  std::string path = PathOf("page.html");
  Write(path, "previous page");
  int status = StatusOfChild([&] {
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    WorkList list;
    list.Add(std::string(100000, 'x'));
    list.SaveToFile(path);
    return true;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  EXPECT_EQ(Read(path), "previous page");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.html"});
}

// Without unnamed files the replacement has a name while it is written; a
// termination signal in the middle removes it before the program ends.
TEST_F(SaveToFile, WithoutUnnamedFilesATerminationLeavesNothingBehind) {
  std::string path = PathOf("page.html");
  Write(path, "previous page");
  int status = StatusOfChild([&] {
    if (!LoseUnnamedFiles()) return false;
    WorkList small;
    small.Add("saved");
    small.SaveToFile(PathOf("saved.html"));
    if (FolderEntries().size() != 2 || Read(PathOf("saved.html")) != "saved\r\n") return false;
    unlink(PathOf("saved.html").c_str());
    std::signal(SIGXFSZ, [](int) { raise(SIGTERM); });
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    WorkList list;
    list.Add(std::string(100000, 'x'));
    list.SaveToFile(path);
    return true;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
  EXPECT_EQ(Read(path), "previous page");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.html"});
}

// A program that leaves SIGXFSZ at its default is ended by a file-size limit
// in the middle of the write; the named replacement goes first.
TEST_F(SaveToFile, WithoutUnnamedFilesAFileSizeLimitLeavesNothingBehind) {
  std::string path = PathOf("page.html");
  Write(path, "previous page");
  int status = StatusOfChild([&] {
    if (!LoseUnnamedFiles()) return false;
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    WorkList list;
    list.Add(std::string(100000, 'x'));
    list.SaveToFile(path);
    return true;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  EXPECT_EQ(Read(path), "previous page");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.html"});
}

// The system allows names of up to 255 bytes; nothing built from the name may
// pass that on the way.
TEST_F(SaveToFile, NamesUpToTheSystemsLimitSave) {
  WorkList list;
  list.Add("a");
  for (size_t length : {size_t{248}, size_t{255}}) {
    std::string name(length - 5, 'n');
    name += ".html";
    list.SaveToFile(PathOf(name));
    EXPECT_EQ(Read(PathOf(name)), "a\r\n") << length;
    list.SaveToFile(PathOf(name));
    EXPECT_EQ(Read(PathOf(name)), "a\r\n") << length;
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
    ASSERT_EQ(unlink(PathOf(name).c_str()), 0);
  }
  std::string tooLong = PathOf(std::string(256, 'n'));
  EXPECT_EQ(CreateErrorOf(list, tooLong), kCannotCreateBefore + tooLong + kCannotCreateAfter);
}

// A FIFO or a socket is no file to save into: refused at once, not waited on.
// (No device here: a broken save would replace it for the whole machine.)
TEST_F(SaveToFile, TargetThatIsNoRegularFileIsRefused) {
  std::string fifo = PathOf("fifo.html");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  std::string linkToFifo = PathOf("link.html");
  ASSERT_EQ(symlink("fifo.html", linkToFifo.c_str()), 0);
  std::string socketPath = PathOf("socket.html");
  int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const std::string& name : {fifo, linkToFifo, socketPath}) {
    bool refused = SucceedsInChild([&] {
      WorkList list;
      list.Add("a");
      return CreateErrorOf(list, name) == kCannotCreateBefore + name + kCannotCreateAfter;
    });
    EXPECT_TRUE(refused) << name;
  }
  close(listening);
  struct stat entry;
  ASSERT_EQ(lstat(fifo.c_str(), &entry), 0);
  EXPECT_TRUE(S_ISFIFO(entry.st_mode));
  ASSERT_EQ(lstat(socketPath.c_str(), &entry), 0);
  EXPECT_TRUE(S_ISSOCK(entry.st_mode));
}

// Saving through a link writes the file that it names, also one that is not
// there yet; the link stays a link.
TEST_F(SaveToFile, LinksAreFollowedToTheirTarget) {
  ASSERT_EQ(mkdir(PathOf("sub").c_str(), 0755), 0);
  Write(PathOf("sub/existing.html"), "old");
  struct Row {
    std::string link, pointsTo, target;
  };
  const std::vector<Row> rows = {
      {"to-existing.html", "sub/existing.html", "sub/existing.html"},
      {"dangling.html", "sub/new.html", "sub/new.html"},
      {"chain.html", "dangling.html", "sub/new.html"},
      {"absolute.html", PathOf("sub/absolute.html"), "sub/absolute.html"},
  };
  WorkList list;
  list.Add("page");
  for (const Row& row : rows) {
    ASSERT_EQ(symlink(row.pointsTo.c_str(), PathOf(row.link).c_str()), 0);
    list.SaveToFile(PathOf(row.link));
    EXPECT_EQ(Read(PathOf(row.target)), "page\r\n") << row.link;
    struct stat entry;
    ASSERT_EQ(lstat(PathOf(row.link).c_str(), &entry), 0);
    EXPECT_TRUE(S_ISLNK(entry.st_mode)) << row.link;
    ASSERT_EQ(unlink(PathOf(row.target).c_str()), 0);
  }
}

// A folder where no file may be created: an existing writable file is written
// in place, a read-only one is refused.
TEST_F(SaveToFile, FolderWithoutCreateRightStillWritesAnExistingFile) {
  std::string locked = PathOf("locked");
  ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
  Write(locked + "/writable.html", "old");
  Write(locked + "/read-only.html", "old");
  ASSERT_EQ(chmod((locked + "/writable.html").c_str(), 0666), 0);
  ASSERT_EQ(chmod((locked + "/read-only.html").c_str(), 0444), 0);
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  bool saved = SucceedsInChild([&] {
    if (!BecomeNobody()) return false;
    WorkList list;
    list.Add("new");
    list.SaveToFile(locked + "/writable.html");
    std::string readOnly = locked + "/read-only.html";
    return CreateErrorOf(list, readOnly) == kCannotCreateBefore + readOnly + kCannotCreateAfter;
  });
  EXPECT_TRUE(saved);
  EXPECT_EQ(Read(locked + "/writable.html"), "new\r\n");
  EXPECT_EQ(Read(locked + "/read-only.html"), "old");
  ASSERT_EQ(chmod(locked.c_str(), 0755), 0);
}

// Every hard link of the file sees the saved page: the file is written, not
// replaced.
TEST_F(SaveToFile, HardLinksKeepSeeingTheFile) {
  std::string path = PathOf("page.html");
  std::string other = PathOf("other.html");
  Write(path, "old page");
  ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
  WorkList list;
  list.Add("new");
  list.SaveToFile(path);
  EXPECT_EQ(Read(other), "new\r\n");
  struct stat saved, linked;
  ASSERT_EQ(stat(path.c_str(), &saved), 0);
  ASSERT_EQ(stat(other.c_str(), &linked), 0);
  EXPECT_EQ(saved.st_ino, linked.st_ino);
  EXPECT_EQ(saved.st_nlink, 2u);
}

}  // namespace

namespace {

// An access or default ACL as the system stores it in its attribute: a
// version, then entries of tag, permission bits and the user or group id.
struct AclEntry {
  uint16_t tag;
  uint16_t permissions;
  uint32_t id;
};
constexpr uint16_t kUserObject = 0x01, kUser = 0x02, kGroupObject = 0x04, kMask = 0x10,
                   kOther = 0x20;
constexpr uint32_t kNoId = 0xFFFFFFFF;
constexpr uid_t kNobody = 65534;

std::string AclValue(const std::vector<AclEntry>& entries) {
  std::string value(4 + 8 * entries.size(), '\0');
  uint32_t version = 2;
  std::memcpy(value.data(), &version, 4);
  for (size_t i = 0; i < entries.size(); ++i) std::memcpy(value.data() + 4 + 8 * i, &entries[i], 8);
  return value;
}

// The u:nobody:rw ACL of a file of mode 664: its group has r--, only its mask rw-.
const std::string kNobodyMayWrite = AclValue({{kUserObject, 6, kNoId},
                                              {kUser, 6, kNobody},
                                              {kGroupObject, 4, kNoId},
                                              {kMask, 6, kNoId},
                                              {kOther, 4, kNoId}});

// name => value of every extended attribute, or nullopt where there are none
// to read.
std::map<std::string, std::string> Attributes(const std::string& path) {
  std::map<std::string, std::string> attributes;
  std::string names(65536, '\0');
  ssize_t size = listxattr(path.c_str(), names.data(), names.size());
  for (size_t at = 0; size > 0 && at < static_cast<size_t>(size);) {
    std::string name = names.c_str() + at;
    std::string value(65536, '\0');
    ssize_t length = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    value.resize(length < 0 ? 0 : static_cast<size_t>(length));
    attributes[name] = value;
    at += name.size() + 1;
  }
  return attributes;
}

bool SetAttribute(const std::string& path, const std::string& name, const std::string& value) {
  return setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

class SaveToFileAsRoot : public SaveToFile {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes root";
    SaveToFile::SetUp();
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  }
};

// The replacement takes over all the old file had: owner, group, mode, the
// ACL with its mask and a user attribute; the group does not gain write.
TEST_F(SaveToFileAsRoot, ReplacementKeepsOwnerGroupAclAndAttributes) {
  std::string path = PathOf("page.html");
  Write(path, "old");
  ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod(path.c_str(), 0664), 0);
  ASSERT_TRUE(SetAttribute(path, "system.posix_acl_access", kNobodyMayWrite));
  ASSERT_TRUE(SetAttribute(path, "user.origin", "diary"));
  std::map<std::string, std::string> before = Attributes(path);
  struct stat old;
  ASSERT_EQ(stat(path.c_str(), &old), 0);

  WorkList list;
  list.Add("new");
  list.SaveToFile(path);

  struct stat saved;
  ASSERT_EQ(stat(path.c_str(), &saved), 0);
  EXPECT_NE(saved.st_ino, old.st_ino) << "replaced, not written in place";
  EXPECT_EQ(Read(path), "new\r\n");
  EXPECT_EQ(saved.st_uid, kNobody);
  EXPECT_EQ(saved.st_gid, kNobody);
  EXPECT_EQ(saved.st_mode & 07777, 0664u);
  EXPECT_EQ(Attributes(path), before);
  EXPECT_EQ(Attributes(path)["system.posix_acl_access"], kNobodyMayWrite);
}

// A folder's default ACL gives every new file an ACL; a replacement of a file
// that had none keeps having none, with the old mode.
TEST_F(SaveToFileAsRoot, ReplacementOfAFileWithoutAclGetsNoneFromTheFolder) {
  std::string path = PathOf("page.html");
  Write(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(SetAttribute(folder_, "system.posix_acl_default", kNobodyMayWrite));
  WorkList list;
  list.Add("new");
  list.SaveToFile(path);
  struct stat saved;
  ASSERT_EQ(stat(path.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
  EXPECT_EQ(Attributes(path).count("system.posix_acl_access"), 0u);
}

// An ordinary user cannot give a file to another owner: root's writable file
// in nobody's folder is written in place and stays root's.
TEST_F(SaveToFileAsRoot, FileOfAnotherOwnerIsWrittenInPlace) {
  std::string path = PathOf("page.html");
  Write(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chown(folder_.c_str(), kNobody, kNobody), 0);
  struct stat old;
  ASSERT_EQ(stat(path.c_str(), &old), 0);
  EXPECT_TRUE(SucceedsInChild([&] {
    if (!BecomeNobody()) return false;
    WorkList list;
    list.Add("new");
    list.SaveToFile(path);
    return true;
  }));
  struct stat saved;
  ASSERT_EQ(stat(path.c_str(), &saved), 0);
  EXPECT_EQ(Read(path), "new\r\n");
  EXPECT_EQ(saved.st_ino, old.st_ino);
  EXPECT_EQ(saved.st_uid, 0u);
  EXPECT_EQ(saved.st_mode & 07777, 0666u);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.html"});
}

// The two ways of writing in place, on a disk of 1 MiB that a 2 MB page does
// not fit: the save fails with the write error and the old file keeps every
// byte. The disk is a tmpfs in a mount namespace of the child's own.
TEST_F(SaveToFileAsRoot, InPlaceWriteOnAFullDiskKeepsTheOldFile) {
  const std::string kOld = "old page bytes";
  struct Case {
    const char* name;
    bool lockedFolder;
  };
  for (Case row : {Case{"hard link", false}, Case{"folder without create right", true}}) {
    std::string disk = PathOf(std::string("disk-") + (row.lockedFolder ? "locked" : "linked"));
    ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
    std::string path = disk + "/page.html";
    bool kept = SucceedsInChild([&] {
      if (unshare(CLONE_NEWNS) != 0 ||
          mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
        return false;
      }
      Write(path, kOld);
      if (row.lockedFolder) {
        if (chmod(path.c_str(), 0666) != 0 || chmod(disk.c_str(), 0555) != 0 || !BecomeNobody()) {
          return false;
        }
      } else if (link(path.c_str(), (disk + "/other.html").c_str()) != 0) {
        return false;
      }
      WorkList list;
      list.Add(std::string(2000000, 'x'));
      try {
        list.SaveToFile(path);
        return false;
      } catch (const EWriteError& error) {
        if (error.Message() != kWriteError) return false;
      }
      return Read(path) == kOld;
    });
    EXPECT_TRUE(kept) << row.name;
  }
}

}  // namespace
