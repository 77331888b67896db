#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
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

// A kill while the bytes are written, here by passing a file-size limit with
// its signal's default action: the previous page stays, and nothing else.
TEST_F(SaveToFile, KillDuringTheWriteLeavesNothingBehind) {
  std::string path = PathOf("page.html");
  Write(path, "previous page");
  int status = StatusOfChild([&] {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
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
