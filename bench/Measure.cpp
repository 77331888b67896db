/*
 * Reads and resets the kernel's memory counters of this process, and runs work in a forked child
 * whose result comes back through a pipe as raw bytes. The parent reads until it has the full size
 * or the pipe ends, then reaps the child. It copies the bytes to the caller only when both their
 * count and the exit status are right.
 */
#include "bench/Measure.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace bench {

size_t StatusBytes(const char* field) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  size_t fieldLength = std::strlen(field);
  size_t bytes = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    // The colon must follow at once, so a prefix of a longer field name does not match. The kernel
    // counts in kB: 2048 there gives 2097152 bytes.
    if (std::strncmp(line, field, fieldLength) == 0 && line[fieldLength] == ':') {
      bytes = std::strtoull(line + fieldLength + 1, nullptr, 10) * 1024;
      break;
    }
  }
  std::fclose(status);
  return bytes;
}

bool ResetPeakResident() {
  int fd = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool reset = write(fd, "5", 1) == 1;
  close(fd);
  return reset;
}

bool RunChild(void* result, size_t size, const std::function<void(void*)>& work) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  // Text still buffered here would be copied into the child, whose own flush would print it a
  // second time.
  std::fflush(stdout);
  pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return false;
  }
  if (child == 0) {
    close(channel[0]);
    int status = 0;
    try {
      work(result);
      const char* bytes = static_cast<const char*>(result);
      for (size_t sent = 0; sent < size;) {
        ssize_t written = write(channel[1], bytes + sent, size - sent);
        if (written <= 0) break;
        sent += static_cast<size_t>(written);
      }
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "measurement failed: %s\n", failure.what());
      status = 1;
    }
    std::fflush(stdout);
    // The child leaves without the parent's exit handlers and Qt's teardown.
    _exit(status);
  }
  // While the parent holds a write end, read never reports the end of the pipe, and a child that
  // stops early would leave it waiting.
  close(channel[1]);
  std::vector<char> received(size);
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(channel[0], received.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(channel[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got != size || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  std::memcpy(result, received.data(), size);
  return true;
}

}  // namespace bench
