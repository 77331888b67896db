#include "platform/MemoryStatus.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/MemoryFigures.h"

// A process in a memory cgroup is killed by the kernel when the cgroup's usage
// reaches its limit, long before the system runs short; every cgroup from the
// process's own up to the hierarchy's root has such a limit. Clean file pages
// that the cgroup holds (the page cache of a saved file) are reclaimed before
// that, so they count as free.

namespace {

constexpr uint64_t kUnlimited = UINT64_MAX;

std::optional<uint64_t> NumberIn(const std::string& path) {
  std::ifstream in(path);
  uint64_t value = 0;
  if (in >> value) return value;
  return std::nullopt;
}

// The value of key in a file of "key value" lines (/proc/meminfo, memory.stat).
std::optional<uint64_t> ValueOf(const std::string& path, const std::string& key) {
  std::ifstream in(path);
  std::string name;
  uint64_t value = 0;
  while (in >> name >> value) {
    if (name == key) return value;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return std::nullopt;
}

// One hierarchy that the memory controller is in: where it is mounted, the
// part of it that the mount shows, and the process's cgroup in it.
struct Hierarchy {
  bool unified;
  std::string mountPoint;
  std::string mountRoot;
  std::string cgroup;
};

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

bool HasOption(const std::string& options, const std::string& option) {
  std::istringstream in(options);
  for (std::string part; std::getline(in, part, ',');) {
    if (part == option) return true;
  }
  return false;
}

// The process's cgroup in the unified hierarchy ("0::/path") or in the
// version 1 hierarchy of the memory controller ("4:memory:/path").
std::optional<std::string> CgroupPath(const std::string& cgroupFile, bool unified) {
  std::ifstream in(cgroupFile);
  for (std::string line; std::getline(in, line);) {
    size_t first = line.find(':');
    size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    std::string controllers = line.substr(first + 1, second - first - 1);
    if (unified ? line.compare(0, first, "0") == 0 && controllers.empty()
                : HasOption(controllers, "memory")) {
      return line.substr(second + 1);
    }
  }
  return std::nullopt;
}

// Mount points are read from /proc/self/mountinfo: the root of the mount is
// field 4, its mount point field 5, and after the "-" come the file system's
// type, its source and its options.
std::vector<Hierarchy> MemoryHierarchies(const MemoryFigureFiles& files) {
  std::vector<Hierarchy> hierarchies;
  std::ifstream in(files.mountinfo);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields = Fields(line);
    auto dash = std::find(fields.begin(), fields.end(), "-");
    if (fields.size() < 5 || fields.end() - dash < 4) continue;
    const std::string& type = dash[1];
    bool unified = type == "cgroup2";
    if (!unified && !(type == "cgroup" && HasOption(dash[3], "memory"))) continue;
    std::optional<std::string> cgroup = CgroupPath(files.cgroup, unified);
    if (cgroup) hierarchies.push_back({unified, fields[4], fields[3], *cgroup});
  }
  return hierarchies;
}

// The least that any cgroup from the process's own up to the mount point
// leaves; a cgroup without a limit ("max", or no such file where the unified
// hierarchy lacks the memory controller) leaves all.
uint64_t LeftInCgroups(const Hierarchy& hierarchy) {
  const std::string& root = hierarchy.mountRoot == "/" ? "" : hierarchy.mountRoot;
  // A cgroup outside what the mount shows cannot be read.
  if (hierarchy.cgroup.compare(0, root.size(), root) != 0) return kUnlimited;
  std::string folder = hierarchy.mountPoint + hierarchy.cgroup.substr(root.size());
  uint64_t left = kUnlimited;
  for (;;) {
    std::optional<uint64_t> limit =
        NumberIn(folder + (hierarchy.unified ? "/memory.max" : "/memory.limit_in_bytes"));
    std::optional<uint64_t> usage =
        NumberIn(folder + (hierarchy.unified ? "/memory.current" : "/memory.usage_in_bytes"));
    if (limit && usage) {
      uint64_t reclaimable = ValueOf(folder + "/memory.stat",
                                     hierarchy.unified ? "inactive_file" : "total_inactive_file")
                                 .value_or(0);
      uint64_t used = *usage - std::min(*usage, reclaimable);
      left = std::min(left, *limit - std::min(*limit, used));
    }
    if (folder.size() <= hierarchy.mountPoint.size()) return left;
    folder.resize(std::max(folder.rfind('/'), hierarchy.mountPoint.size()));
  }
}

}  // namespace

uint64_t MemoryOfferedBy(const MemoryFigureFiles& files) {
  std::optional<uint64_t> availableKiB = ValueOf(files.meminfo, "MemAvailable:");
  uint64_t offered = availableKiB ? *availableKiB * 1024 : kUnlimited;
  for (const Hierarchy& hierarchy : MemoryHierarchies(files)) {
    offered = std::min(offered, LeftInCgroups(hierarchy));
  }
  return offered;
}

uint64_t MemoryOffered() { return MemoryOfferedBy(MemoryFigureFiles{}); }
