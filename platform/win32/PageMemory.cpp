#include <windows.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "platform/PageMemory.h"

// Windows cannot move committed pages to another address, so a block grows in
// place: the address range right after it is claimed when it is free, which it
// mostly is for a block that grows while nothing else is allocated behind it.
// Only when that range is taken does the block move, by copying.
//
// Large pages need a privilege that ordinary users lack, and a 32-bit address
// space has little room to reserve ahead, so blocks take ordinary pages only.

namespace {

// VirtualAlloc hands out address ranges in units of this size.
constexpr size_t kBlockUnit = size_t{64} << 10;

void* Allocate(void* at, size_t bytes) {
  return VirtualAlloc(at, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

}  // namespace

size_t PageBlockSize(size_t bytes) {
  if (bytes > SIZE_MAX - kBlockUnit) throw std::bad_alloc();
  return (bytes + kBlockUnit - 1) & ~(kBlockUnit - 1);
}

void* MapPageBlock(size_t bytes, bool) {
  void* block = Allocate(nullptr, PageBlockSize(bytes));
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* GrowPageBlock(void* block, size_t oldBytes, size_t newBytes, bool largePages) {
  size_t oldSize = PageBlockSize(oldBytes);
  size_t newSize = PageBlockSize(newBytes);
  if (newSize <= oldSize) return block;
  void* after = static_cast<char*>(block) + oldSize;
  if (Allocate(after, newSize - oldSize) == after) return block;
  void* fresh = MapPageBlock(newSize, largePages);
  std::memcpy(fresh, block, oldSize);
  UnmapPageBlock(block, oldBytes);
  return fresh;
}

// A block grown in place is several allocations side by side; each is
// released by its own base.
void UnmapPageBlock(void* block, size_t bytes) {
  char* next = static_cast<char*>(block);
  char* end = next + PageBlockSize(bytes);
  while (next < end) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(next, &region, sizeof region) == 0) return;
    char* base = static_cast<char*>(region.AllocationBase);
    next = static_cast<char*>(region.BaseAddress) + region.RegionSize;
    VirtualFree(base, 0, MEM_RELEASE);
  }
}
