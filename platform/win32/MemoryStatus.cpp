#include <windows.h>

#include <algorithm>

#include "platform/MemoryStatus.h"

namespace {

// The free addresses, as ullAvailVirtual counts them on Windows; Wine (8.0)
// reports the same ullAvailVirtual however much is taken, so the free ranges
// are added up here. A page block needs its bytes in one range, so where the
// free addresses lie in small pieces a page that passes this can still fail
// to grow, with the same message but only part of it written.
uint64_t FreeAddresses() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  auto* next = static_cast<char*>(system.lpMinimumApplicationAddress);
  auto* end = static_cast<char*>(system.lpMaximumApplicationAddress);
  uint64_t free = 0;
  MEMORY_BASIC_INFORMATION region;
  while (next < end && VirtualQuery(next, &region, sizeof region) != 0) {
    if (region.State == MEM_FREE) free += region.RegionSize;
    next = static_cast<char*>(region.BaseAddress) + region.RegionSize;
  }
  return free;
}

}  // namespace

// A 32-bit process runs out of addresses long before a machine runs out of
// memory; committed pages also count against the system's commit limit.
uint64_t MemoryOffered() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  uint64_t offered = FreeAddresses();
  if (GlobalMemoryStatusEx(&status)) {
    offered = std::min({offered, status.ullAvailVirtual, status.ullAvailPageFile});
  }
  return offered;
}
