#pragma once

#include <cstddef>

// Memory of its own for an array that grows large. It grows by moving its
// pages, never by copying them, so a growing document never needs its old and
// new copies resident at once. Windows cannot move pages: there a block grows
// in place while the address range after it is free, and is copied otherwise.
//
// Most of the cost of writing a fresh document is the system's page faults;
// large pages make them cheap, but a large page that is only begun counts
// whole, so callers ask for them only once the array is big.

// Bytes rounded up to the size in which page blocks come.
size_t PageBlockSize(size_t bytes);
// A fresh zeroed block of PageBlockSize(bytes) bytes; raises std::bad_alloc.
void* MapPageBlock(size_t bytes, bool largePages);
// The block with its content, grown to PageBlockSize(newBytes); raises
// std::bad_alloc and leaves the block as it was.
void* GrowPageBlock(void* block, size_t oldBytes, size_t newBytes, bool largePages);
void UnmapPageBlock(void* block, size_t bytes);
