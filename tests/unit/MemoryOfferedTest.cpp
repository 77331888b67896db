#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/linux/MemoryFigures.h"

namespace {

// The system's figures as files of the test's own: /proc/meminfo, the
// process's cgroup line and a mount of the unified hierarchy whose cgroup
// folders the test fills in.
class MemoryOffered : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "quillreel-memory-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    files_.meminfo = folder_ + "/meminfo";
    files_.cgroup = folder_ + "/cgroup";
    files_.mountinfo = folder_ + "/mountinfo";
  }
  void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + folder_ + "'").c_str()), 0); }

  void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  // The process in cgroup /app of a unified hierarchy mounted at folder_/cg.
  std::string InCgroup() {
    std::string mount = folder_ + "/cg";
    std::string cgroup = mount + "/app";
    EXPECT_EQ(mkdir(mount.c_str(), 0700), 0);
    EXPECT_EQ(mkdir(cgroup.c_str(), 0700), 0);
    Write(files_.cgroup, "0::/app\n");
    Write(files_.mountinfo,
          "24 1 0:22 / /proc rw - proc proc rw\n"
          "30 24 0:26 / " +
              mount + " rw,nosuid - cgroup2 cgroup2 rw\n");
    return cgroup;
  }

  std::string folder_;
  MemoryFigureFiles files_;
};

// MemAvailable is never the first line of /proc/meminfo.
const char kMeminfo[] =
    "MemTotal:       16384000 kB\n"
    "MemFree:          200000 kB\n"
    "MemAvailable:     150000 kB\n"
    "Buffers:           10000 kB\n";

TEST_F(MemoryOffered, IsWhatTheSystemHasAvailableOutsideALimitedCgroup) {
  Write(files_.meminfo, kMeminfo);
  EXPECT_EQ(MemoryOfferedBy(files_), uint64_t{150000} * 1024);
}

// The cgroup's usage counts its inactive file pages as free, which the
// kernel reclaims before it ends a process; memory.stat lists them late.
TEST_F(MemoryOffered, IsWhatTheCgroupsLimitLeavesBeyondItsReclaimableFilePages) {
  Write(files_.meminfo, kMeminfo);
  std::string cgroup = InCgroup();
  Write(cgroup + "/memory.max", "100000000\n");
  Write(cgroup + "/memory.current", "90000000\n");
  Write(cgroup + "/memory.stat",
        "anon 50000000\nfile 40000000\nkernel 100000\nactive_file 10000000\n"
        "inactive_file 30000000\nslab 2000\n");
  EXPECT_EQ(MemoryOfferedBy(files_), uint64_t{100000000 - (90000000 - 30000000)});
}

TEST_F(MemoryOffered, IsTheLeastThatTheSystemAndEveryCgroupLeave) {
  Write(files_.meminfo, kMeminfo);
  std::string cgroup = InCgroup();
  Write(cgroup + "/memory.max", "max\n");
  Write(cgroup + "/memory.current", "1000\n");
  Write(folder_ + "/cg/memory.max", "900000000\n");
  Write(folder_ + "/cg/memory.current", "899000000\n");
  EXPECT_EQ(MemoryOfferedBy(files_), uint64_t{1000000});
}

// A limit of the address space refuses every allocation past it, whatever
// the system has: what is offered is the limit less what is mapped.
TEST_F(MemoryOffered, IsNoMoreThanTheAddressSpacesLimitLeaves) {
  Write(files_.meminfo, "MemTotal: 209715200 kB\nMemAvailable: 104857600 kB\n");
  files_.statm = folder_ + "/statm";
  Write(files_.statm, "262144 1000 500 10 0 900 0\n");  // 1 GiB mapped
  uint64_t limit = uint64_t{64} << 30;
  uint64_t expected = limit - 262144 * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit space{limit, limit};
    _exit(setrlimit(RLIMIT_AS, &space) == 0 && MemoryOfferedBy(files_) == expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
