// --export under the limits and on the files that a hostile user gives it:
// each ends with a status and a message, and leaves the files as they were.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "tests/player/Decoders.h"
#include "tests/player/PageBuilder.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/MemoryCgroup.h"
#include "tests/support/NoUnnamedFiles.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

struct HostileCase {
  const char* name;
  // "golden"; "sparse": 3 GB of nothing; "sparse-html": the same after a
  // page's opening lines, with no post; "tall": a post of 900 lines of x,
  // whose picture at 8192 pixels does not fit in 300 MB.
  const char* page;
  const char* output;  // a file name, or "PAGE" for the page itself, named page.gif
  rlim_t fileBytes;    // the file-size limit, or RLIM_INFINITY
  rlim_t memoryBytes;  // the address space, or RLIM_INFINITY
  bool noUnnamedFiles;
  int status;
  const char* said;
};

const HostileCase kHostileCases[] = {
    {"FileSizeLimit", "golden", "out.gif", 1024, RLIM_INFINITY, false, 1,
     "failed: File too large. A file of that name is left as it was."},
    {"FileSizeLimitWithoutUnnamedFiles", "golden", "out.webp", 1024, RLIM_INFINITY, true, 1,
     "failed: File too large"},
    {"OntoItsPage", "golden", "PAGE", RLIM_INFINITY, RLIM_INFINITY, false, 1,
     "is the page being exported"},
    {"OutOfMemoryAfterTheRead", "tall", "out.webp", RLIM_INFINITY, rlim_t{300} << 20, false, 1,
     "is too large to export here: the memory ran out."},
    {"SparseFileIsRefusedUnread", "sparse", "out.gif", RLIM_INFINITY, rlim_t{1} << 30, false, 1,
     "holds no posts"},
    {"PageWithoutPostsIsRefusedUnread", "sparse-html", "out.gif", RLIM_INFINITY, rlim_t{1} << 30,
     false, 1, "holds no posts"},
};

class HostileExportTest : public PlayerFixture, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileExportTest, EndsWithAStatusAndLeavesTheFilesAsTheyWere) {
  const HostileCase& c = GetParam();
  if (kSanitized && c.memoryBytes != RLIM_INFINITY)
    GTEST_SKIP() << "a sanitizer's shadow memory passes any address-space limit";
  bool ontoPage = std::string(c.output) == "PAGE";
  QString pageName = ontoPage ? QStringLiteral("page.gif") : QStringLiteral("page.html");
  QString page = Path(pageName);
  if (std::string(c.page) == "golden") {
    Write(pageName, Read(Golden("worked-example")));
  } else if (std::string(c.page) == "tall") {
    std::vector<std::string> lines(900, "x");
    Write(pageName, Document({Post(1, lines, 0), Post(2, {"\x8A\xBF"}, 0)}));
  } else {
    if (std::string(c.page) == "sparse-html") {
      Write(pageName, "<html>\r\n<head>\r\n</head>\r\n<body>\r\n");
    }
    int fd = open(page.toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(ftruncate(fd, off_t{3} << 30), 0);
    close(fd);
  }
  QString output = ontoPage ? page : Path(QString::fromUtf8(c.output));
  if (output != page) Write(QFileInfo(output).fileName(), "before");
  std::string before = Read(output);
  std::string pageBefore = std::string(c.page).rfind("sparse", 0) != 0 ? Read(page) : "";

  QProcess player;
  player.setChildProcessModifier([c] {
    rlimit files{c.fileBytes, c.fileBytes};
    rlimit memory{c.memoryBytes, c.memoryBytes};
    if (setrlimit(RLIMIT_FSIZE, &files) != 0 || setrlimit(RLIMIT_AS, &memory) != 0 ||
        (c.noUnnamedFiles && !LoseUnnamedFiles())) {
      _exit(99);
    }
  });
  player.start(QStringLiteral(QUILLREEL_PLAYER),
               {QStringLiteral("--export"), output, page, QStringLiteral("--width"),
                QStringLiteral("8192")});
  ASSERT_TRUE(player.waitForFinished(60000));
  QString said = QString::fromUtf8(player.readAllStandardError());
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << said.toStdString();
  EXPECT_EQ(player.exitCode(), c.status) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
  EXPECT_EQ(Read(output), before);
  if (!pageBefore.empty()) EXPECT_EQ(Read(page), pageBefore);
  QStringList left = QDir(Path({})).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  QStringList expected = {QFileInfo(output).fileName(), pageName};
  expected.removeDuplicates();
  expected.sort();
  EXPECT_EQ(left, expected) << left.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Limits, HostileExportTest, testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A page larger than its memory cgroup leaves is refused before it is read:
// the kernel does not refuse the page's block, but ends the process that
// fills it. The test and the player run in a cgroup of 400 MiB; the page
// opens as a page should, with a post, and holds 1 GB.
TEST_F(PlayerFixture, APageBeyondTheCgroupsMemoryIsRefusedBeforeItIsRead) {
  MemoryCgroup cgroup(uint64_t{400} << 20);
  if (!cgroup.Made()) GTEST_SKIP() << "no memory cgroup can be made here";
  QString page = Path(QStringLiteral("page.html"));
  Write(QStringLiteral("page.html"),
        "<html>\r\n<head>\r\n</head>\r\n<body>\r\n" + Post(1, {"\x8A\xBF"}, 0));
  ASSERT_EQ(truncate(page.toLocal8Bit().constData(), off_t{1} << 30), 0);
  QProcess player;
  player.start(QStringLiteral(QUILLREEL_PLAYER),
               {QStringLiteral("--export"), Path(QStringLiteral("out.gif")), page});
  ASSERT_TRUE(player.waitForFinished(60000));
  QString said = QString::fromUtf8(player.readAllStandardError());
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << said.toStdString();
  EXPECT_EQ(player.exitCode(), 1) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("is too large to open here"))) << said.toStdString();
}

// A saved page with a gigabyte of nothing after it (a sparse file) exports
// as the page alone would, with the notice that it ends early, and the
// player never holds the gigabyte: its peak stays far below it.
TEST_F(PlayerFixture, ATailThatBelongsToNoDocumentIsNeverRead) {
  QString page = Path(QStringLiteral("page.html"));
  Write(QStringLiteral("page.html"), Read(Golden("worked-example")));
  ASSERT_EQ(truncate(page.toLocal8Bit().constData(), off_t{1} << 30), 0);
  std::string pageName = page.toStdString();
  std::string output = Path(QStringLiteral("out.gif")).toStdString();
  std::string said = Path(QStringLiteral("said.txt")).toStdString();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int fd = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(99);
    execl(QUILLREEL_PLAYER, QUILLREEL_PLAYER, "--export", output.c_str(), pageName.c_str(),
          static_cast<char*>(nullptr));
    _exit(98);
  }
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  std::string message = Read(QString::fromStdString(said));
  ASSERT_TRUE(WIFEXITED(status)) << message;
  EXPECT_EQ(WEXITSTATUS(status), 0) << message;
  EXPECT_NE(message.find("ends early"), std::string::npos) << message;
  EXPECT_FALSE(DecodeGif(Read(QString::fromStdString(output))).frames.empty());
  // ru_maxrss counts kilobytes.
  EXPECT_LT(usage.ru_maxrss, 256 << 10);
}

}  // namespace
