#include <windows.h>

#include <algorithm>

#include "platform/MemoryStatus.h"

// A 32-bit process runs out of address space long before a machine runs out
// of memory; committed pages also count against the system's commit limit.
uint64_t MemoryOffered() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return UINT64_MAX;
  return std::min(status.ullAvailVirtual, status.ullAvailPageFile);
}
