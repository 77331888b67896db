#include "platform/PageMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

// Only whole aligned 2 MiB ranges can be backed by large pages, so a block
// starts on such a boundary: a larger mapping is cut down to it.
void* MapAligned(size_t bytes) {
  void* area =
      mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) throw std::bad_alloc();
  auto start = reinterpret_cast<uintptr_t>(area);
  uintptr_t aligned = (start + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
  if (aligned > start) munmap(area, aligned - start);
  uintptr_t end = start + bytes + kLargePage;
  if (end > aligned + bytes)
    munmap(reinterpret_cast<void*>(aligned + bytes), end - aligned - bytes);
  return reinterpret_cast<void*>(aligned);
}

// Advice only: the block works the same whatever pages the system gives.
// Refusing large pages matters where the system uses them unasked.
void AdvisePages(void* block, size_t bytes, bool largePages) {
  madvise(block, bytes, largePages ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
}

}  // namespace

size_t PageBlockSize(size_t bytes) {
  if (bytes > SIZE_MAX - 2 * kLargePage) throw std::bad_alloc();
  return (bytes + kLargePage - 1) & ~(kLargePage - 1);
}

void* MapPageBlock(size_t bytes, bool largePages) {
  size_t size = PageBlockSize(bytes);
  void* block = MapAligned(size);
  AdvisePages(block, size, largePages);
  return block;
}

void* GrowPageBlock(void* block, size_t oldBytes, size_t newBytes, bool largePages) {
  size_t size = PageBlockSize(newBytes);
  void* fresh = MapAligned(size);
  // The pages move to the new place by their page tables.
  if (mremap(block, PageBlockSize(oldBytes), size, MREMAP_MAYMOVE | MREMAP_FIXED, fresh) ==
      MAP_FAILED) {
    munmap(fresh, size);
    throw std::bad_alloc();
  }
  AdvisePages(fresh, size, largePages);
  return fresh;
}

void UnmapPageBlock(void* block, size_t bytes) { munmap(block, PageBlockSize(bytes)); }
