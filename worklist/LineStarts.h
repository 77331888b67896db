#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "worklist/GrowableArray.h"

// Ascending byte offsets at four bytes each: the low 32 bits of every offset,
// and the high bits only at the offsets where they change, which in a text
// under 4 GiB is nowhere. A spacer line of a page is 6 bytes, so offsets of
// 8 bytes would outweigh the text they index.
class LineStarts {
 public:
  size_t size() const { return low_.size(); }
  size_t operator[](size_t i) const {
    uint64_t high = highs_.empty() ? 0 : HighAt(i);
    return static_cast<size_t>(high << 32 | low_[i]);
  }
  size_t back() const { return (*this)[size() - 1]; }

  // start is not below back().
  void push_back(size_t start) {
    auto high = static_cast<uint32_t>(uint64_t{start} >> 32);
    if (high != (highs_.empty() ? 0 : highs_.back().high)) highs_.push_back({size(), high});
    low_.push_back(static_cast<uint32_t>(start));
  }
  void resize_down(size_t size) {
    low_.resize_down(size);
    while (!highs_.empty() && highs_.back().from >= size) highs_.pop_back();
  }

 private:
  struct High {
    size_t from;
    uint32_t high;
  };

  uint32_t HighAt(size_t i) const {
    auto after = std::upper_bound(highs_.begin(), highs_.end(), i,
                                  [](size_t index, const High& h) { return index < h.from; });
    return after == highs_.begin() ? 0 : std::prev(after)->high;
  }

  GrowableArray<uint32_t> low_;
  std::vector<High> highs_;
};
