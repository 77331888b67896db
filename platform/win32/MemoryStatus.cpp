#include <windows.h>

#include <algorithm>

#include "platform/MemoryStatus.h"

namespace {

constexpr uint64_t kAllocationUnit = uint64_t{64} << 10;

bool CanReserve(uint64_t bytes) {
  void* range = VirtualAlloc(nullptr, static_cast<SIZE_T>(bytes), MEM_RESERVE, PAGE_NOACCESS);
  if (range == nullptr) return false;
  VirtualFree(range, 0, MEM_RELEASE);
  return true;
}

// The largest range of addresses that can still be had, found by asking for
// ranges of halving steps: a page block needs its bytes in one range. Walking
// the free ranges with VirtualQuery would not do: Wine (8.0) shows about
// 500 MiB of them free at start, and hands out 2 GiB.
uint64_t LargestRange(uint64_t atMost) {
  uint64_t largest = 0;
  for (uint64_t step = uint64_t{1} << 31; step >= kAllocationUnit; step /= 2) {
    if (largest + step <= atMost && CanReserve(largest + step)) largest += step;
  }
  return largest;
}

}  // namespace

// A 32-bit process runs out of addresses long before a machine runs out of
// memory; committed pages also count against the system's commit limit.
// Wine (8.0) reports the same ullAvailVirtual however much is taken.
uint64_t MemoryOffered() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return LargestRange(UINT32_MAX);
  uint64_t offered = std::min(status.ullAvailVirtual, status.ullAvailPageFile);
  return LargestRange(offered);
}
