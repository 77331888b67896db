#include "platform/MemoryStatus.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <map>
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

// Reads the system's figure files whole. Kept open, a file of the kernel's
// gives its figures afresh to every read from its start at a fraction of the
// cost of opening it again, which a small Preview would feel.
class FigureReader {
 public:
  explicit FigureReader(bool keepOpen) : keepOpen_(keepOpen) {}
  FigureReader(const FigureReader&) = delete;
  FigureReader& operator=(const FigureReader&) = delete;
  ~FigureReader() {
    for (const auto& [path, fd] : open_) close(fd);
  }

  std::optional<std::string> Read(const std::string& path) {
    auto kept = open_.find(path);
    if (kept != open_.end()) {
      if (std::optional<std::string> text = ReadFrom(kept->second)) return text;
      // Its cgroup is gone, or the file changed: open it by its name again.
      close(kept->second);
      open_.erase(kept);
    }
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text = ReadFrom(fd);
    // A process moved from cgroup to cgroup leaves files behind; a few stay.
    if (keepOpen_ && text && open_.size() < kMostKept) {
      open_.emplace(path, fd);
    } else {
      close(fd);
    }
    return text;
  }

 private:
  static constexpr size_t kMostKept = 32;

  // The kernel makes each of these files in one piece and gives all of it
  // that fits: a read that fills less than the buffer has reached the end,
  // and no second read is needed to learn so.
  static std::optional<std::string> ReadFrom(int fd) {
    std::string text;
    char buffer[16384];
    for (;;) {
      ssize_t got = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return std::nullopt;
      text.append(buffer, static_cast<size_t>(got));
      if (static_cast<size_t>(got) < sizeof buffer) return text;
    }
  }

  bool keepOpen_;
  std::map<std::string, int> open_;
};

std::optional<uint64_t> NumberIn(FigureReader& reader, const std::string& path) {
  std::optional<std::string> text = reader.Read(path);
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  uint64_t value = 0;
  if (in >> value) return value;
  return std::nullopt;
}

// The value of key in a file of "key value" lines (/proc/meminfo, memory.stat).
std::optional<uint64_t> ValueOf(FigureReader& reader, const std::string& path,
                                const std::string& key) {
  std::optional<std::string> text = reader.Read(path);
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  std::string name;
  uint64_t value = 0;
  while (in >> name >> value) {
    if (name == key) return value;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return std::nullopt;
}

// A mount of a hierarchy that the memory controller is in: where it is
// mounted and the part of the hierarchy that the mount shows.
struct Mount {
  bool unified;
  std::string point;
  std::string root;
};

// One such hierarchy with the process's cgroup in it.
struct Hierarchy {
  Mount mount;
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

// Mount points are read from /proc/self/mountinfo: the root of the mount is
// field 4, its mount point field 5, and after the "-" come the file system's
// type, its source and its options.
std::vector<Mount> MemoryMounts(const std::string& mountinfo) {
  std::vector<Mount> mounts;
  std::ifstream in(mountinfo);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields = Fields(line);
    auto dash = std::find(fields.begin(), fields.end(), "-");
    if (fields.size() < 5 || fields.end() - dash < 4) continue;
    const std::string& type = dash[1];
    bool unified = type == "cgroup2";
    if (!unified && !(type == "cgroup" && HasOption(dash[3], "memory"))) continue;
    mounts.push_back({unified, fields[4], fields[3]});
  }
  return mounts;
}

// The process's cgroups, read from one pass over /proc/self/cgroup: the one
// in the unified hierarchy ("0::/path") and the one in the version 1
// hierarchy of the memory controller ("4:memory:/path").
std::vector<Hierarchy> Hierarchies(const std::vector<Mount>& mounts, FigureReader& reader,
                                   const std::string& cgroupFile) {
  std::optional<std::string> unified, memory;
  std::istringstream in(reader.Read(cgroupFile).value_or(""));
  for (std::string line; std::getline(in, line);) {
    size_t first = line.find(':');
    size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    std::string controllers = line.substr(first + 1, second - first - 1);
    if (line.compare(0, first, "0") == 0 && controllers.empty()) unified = line.substr(second + 1);
    if (HasOption(controllers, "memory")) memory = line.substr(second + 1);
  }
  std::vector<Hierarchy> hierarchies;
  for (const Mount& mount : mounts) {
    const std::optional<std::string>& cgroup = mount.unified ? unified : memory;
    if (cgroup) hierarchies.push_back({mount, *cgroup});
  }
  return hierarchies;
}

// The least of least and of what any cgroup from the process's own up to the
// mount point leaves; a cgroup without a limit ("max", or no such file where
// the unified hierarchy lacks the memory controller) leaves all. A limit
// that the usage leaves above least needs no memory.stat, whose making costs
// the kernel most.
uint64_t LeftInCgroups(FigureReader& reader, const Hierarchy& hierarchy, uint64_t least) {
  const Mount& mount = hierarchy.mount;
  const std::string& root = mount.root == "/" ? "" : mount.root;
  // A cgroup outside what the mount shows cannot be read.
  if (hierarchy.cgroup.compare(0, root.size(), root) != 0) return least;
  std::string folder = mount.point + hierarchy.cgroup.substr(root.size());
  // The root cgroup, "/", is the mount point itself.
  if (folder.size() > mount.point.size() && folder.back() == '/') folder.pop_back();
  uint64_t left = least;
  for (;;) {
    std::optional<uint64_t> limit =
        NumberIn(reader, folder + (mount.unified ? "/memory.max" : "/memory.limit_in_bytes"));
    std::optional<uint64_t> usage;
    if (limit) {
      usage =
          NumberIn(reader, folder + (mount.unified ? "/memory.current" : "/memory.usage_in_bytes"));
    }
    if (usage && *limit - std::min(*limit, *usage) < left) {
      uint64_t reclaimable = ValueOf(reader, folder + "/memory.stat",
                                     mount.unified ? "inactive_file" : "total_inactive_file")
                                 .value_or(0);
      uint64_t used = *usage - std::min(*usage, reclaimable);
      left = std::min(left, *limit - std::min(*limit, used));
    }
    if (folder.size() <= mount.point.size()) return left;
    folder.resize(std::max(folder.rfind('/'), mount.point.size()));
  }
}

// What a limit of the address space (ulimit -v) leaves, past which the system
// refuses every allocation: the limit less what the process has mapped.
uint64_t LeftInAddressSpace(FigureReader& reader, const std::string& statm) {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnlimited;
  std::optional<uint64_t> pages = NumberIn(reader, statm);
  uint64_t mapped = pages.value_or(0) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  return limit.rlim_cur - std::min<uint64_t>(limit.rlim_cur, mapped);
}

// The least of what the system has available, what the address space's limit
// leaves and what the cgroups leave.
uint64_t Offered(FigureReader& reader, const MemoryFigureFiles& files,
                 const std::vector<Hierarchy>& hierarchies) {
  std::optional<uint64_t> availableKiB = ValueOf(reader, files.meminfo, "MemAvailable:");
  uint64_t offered = availableKiB ? *availableKiB * 1024 : kUnlimited;
  offered = std::min(offered, LeftInAddressSpace(reader, files.statm));
  for (const Hierarchy& hierarchy : hierarchies)
    offered = LeftInCgroups(reader, hierarchy, offered);
  return offered;
}

}  // namespace

uint64_t MemoryOfferedBy(const MemoryFigureFiles& files) {
  FigureReader reader(false);
  std::vector<Hierarchy> hierarchies =
      Hierarchies(MemoryMounts(files.mountinfo), reader, files.cgroup);
  return Offered(reader, files, hierarchies);
}

// Where the hierarchies are mounted is read once, for it costs the most to
// read and does not change under a running program; which cgroups the
// process is in is read every time, for a process can be moved.
uint64_t MemoryOffered() {
  static const MemoryFigureFiles files;
  static const std::vector<Mount> mounts = MemoryMounts(files.mountinfo);
  static FigureReader reader(true);
  return Offered(reader, files, Hierarchies(mounts, reader, files.cgroup));
}
