/*
 * Finds the process's own memory cgroup through /proc/self/cgroup, makes a child folder there,
 * sets the limit in it and moves the process in; the destructor moves the process back and removes
 * the folder. A failure raises nothing, so a test asks Made() before it relies on the limit.
 */
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

// A memory cgroup of the test's own, with this process in it for as long as
// it lives: the kernel ends a process whose cgroup passes its limit.
class MemoryCgroup {
 public:
  explicit MemoryCgroup(uint64_t limitBytes) {
    std::ifstream cgroups("/proc/self/cgroup");
    for (std::string line; std::getline(cgroups, line);) {
      size_t first = line.find(':'), second = line.find(':', first + 1);
      std::string controllers = line.substr(first + 1, second - first - 1);
      std::string path = line.substr(second + 1);
      if (controllers == "memory") {
        Place("/sys/fs/cgroup/memory" + path, "memory.limit_in_bytes", limitBytes);
      } else if (controllers.empty() && line.compare(0, 2, "0:") == 0 && folder_.empty()) {
        Place("/sys/fs/cgroup" + path, "memory.max", limitBytes);
      }
      if (!folder_.empty()) return;
    }
  }
  ~MemoryCgroup() {
    if (folder_.empty()) return;
    // The process leaves first, since a cgroup that still holds one cannot be removed.
    std::ofstream(parent_ + "/cgroup.procs") << getpid() << std::flush;
    rmdir(folder_.c_str());
  }
  bool Made() const { return !folder_.empty(); }

 private:
  void Place(const std::string& parent, const std::string& limitFile, uint64_t limitBytes) {
    std::string folder = parent + "/quillreel-test-" + std::to_string(getpid());
    if (mkdir(folder.c_str(), 0755) != 0) return;
    std::ofstream limit(folder + "/" + limitFile);
    std::ofstream procs(folder + "/cgroup.procs");
    // Flushing sends each value to the kernel now, so that a refusal shows in the stream.
    if (!(limit << limitBytes << std::flush) || !(procs << getpid() << std::flush)) {
      rmdir(folder.c_str());
      return;
    }
    parent_ = parent;
    folder_ = folder;
  }

  std::string parent_;
  std::string folder_;
};
