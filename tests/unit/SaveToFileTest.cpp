#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Runs check in a child process, where limits and identities can change; the
// child's exit status carries the verdict.
bool SucceedsInChild(const std::function<bool()>& check) {
  pid_t child = fork();
  if (child == 0) _exit(check() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    // Root writes anywhere; the refusal needs an ordinary user.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return false;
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

}  // namespace
