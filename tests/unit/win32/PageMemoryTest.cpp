#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "platform/PageMemory.h"

namespace {

constexpr size_t kMiB = size_t{1} << 20;

MEMORY_BASIC_INFORMATION RegionAt(const void* address) {
  MEMORY_BASIC_INFORMATION region{};
  EXPECT_NE(VirtualQuery(address, &region, sizeof region), 0u);
  return region;
}

bool IsFree(const void* address, size_t bytes) {
  MEMORY_BASIC_INFORMATION region = RegionAt(address);
  auto end = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
  return region.State == MEM_FREE && end >= static_cast<const char*>(address) + bytes;
}

void Fill(void* block, size_t bytes) {
  auto* byte = static_cast<unsigned char*>(block);
  for (size_t i = 0; i < bytes; ++i) byte[i] = static_cast<unsigned char>(i * 7 + 1);
}

// The old bytes where they were, then zeros up to the new size.
void ExpectGrown(const void* block, size_t oldBytes, size_t newBytes) {
  auto* byte = static_cast<const unsigned char*>(block);
  size_t wrong = 0;
  for (size_t i = 0; i < oldBytes; ++i) wrong += byte[i] != static_cast<unsigned char>(i * 7 + 1);
  for (size_t i = oldBytes; i < newBytes; ++i) wrong += byte[i] != 0;
  EXPECT_EQ(wrong, 0u);
}

// The pages stay where they are while the address range after them is free,
// and release leaves none of the block's ranges behind.
TEST(PageMemory, GrowsInPlaceWhileTheRangeAfterIsFree) {
  size_t oldBytes = PageBlockSize(3 * kMiB);
  void* block = MapPageBlock(oldBytes, false);
  Fill(block, oldBytes);
  void* after = static_cast<char*>(block) + oldBytes;
  ASSERT_TRUE(IsFree(after, 5 * kMiB)) << "no free range after the block to grow into";
  void* grown = GrowPageBlock(block, oldBytes, 8 * kMiB, false);
  EXPECT_EQ(grown, block);
  ExpectGrown(grown, oldBytes, PageBlockSize(8 * kMiB));
  UnmapPageBlock(grown, 8 * kMiB);
  EXPECT_TRUE(IsFree(block, PageBlockSize(8 * kMiB)));
}

// Windows cannot move pages: with the range after the block taken, growing
// copies the block elsewhere and frees the old one.
TEST(PageMemory, MovesWhenTheRangeAfterIsTaken) {
  size_t oldBytes = PageBlockSize(2 * kMiB);
  void* block = MapPageBlock(oldBytes, false);
  Fill(block, oldBytes);
  void* after = static_cast<char*>(block) + oldBytes;
  void* taken = VirtualAlloc(after, 64 << 10, MEM_RESERVE, PAGE_NOACCESS);
  ASSERT_EQ(taken, after);
  void* grown = GrowPageBlock(block, oldBytes, 3 * kMiB, false);
  EXPECT_NE(grown, block);
  ExpectGrown(grown, oldBytes, PageBlockSize(3 * kMiB));
  EXPECT_TRUE(IsFree(block, oldBytes));
  UnmapPageBlock(grown, 3 * kMiB);
  VirtualFree(taken, 0, MEM_RELEASE);
}

TEST(PageMemory, BlocksComeInWholeAllocationUnitsAndZeroed) {
  EXPECT_EQ(PageBlockSize(1), size_t{64} << 10);
  EXPECT_EQ(PageBlockSize(size_t{64} << 10), size_t{64} << 10);
  EXPECT_EQ(PageBlockSize((size_t{64} << 10) + 1), size_t{128} << 10);
  EXPECT_THROW(PageBlockSize(SIZE_MAX - 10), std::bad_alloc);
  void* block = MapPageBlock(100, true);
  ExpectGrown(block, 0, PageBlockSize(100));
  UnmapPageBlock(block, 100);
}

}  // namespace
