#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/PageMemory.h"

// A contiguous array of plain values that grows without copying: small with
// realloc, large in a page block of its own that grows by moving its pages.
template <typename T>
class GrowableArray {
  static_assert(std::is_trivially_copyable_v<T>, "values are moved as raw bytes");

 public:
  GrowableArray() = default;
  GrowableArray(const GrowableArray&) = delete;
  GrowableArray& operator=(const GrowableArray&) = delete;
  GrowableArray(GrowableArray&& other) noexcept
      : data_(other.data_), size_(other.size_), capacity_(other.capacity_), paged_(other.paged_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
    other.paged_ = false;
  }
  GrowableArray& operator=(GrowableArray&&) = delete;
  ~GrowableArray() {
    if (paged_) {
      UnmapPageBlock(data_, capacity_ * sizeof(T));
    } else {
      std::free(data_);
    }
  }

  T* data() { return data_; }
  const T* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  void push_back(T value) {
    if (size_ == capacity_) Reserve(size_ + 1);
    data_[size_++] = value;
  }

  void append(const T* values, size_t count) {
    if (count == 0) return;
    Reserve(size_ + count);
    std::memcpy(data_ + size_, values, count * sizeof(T));
    size_ += count;
  }

  // New elements are left uninitialised for the caller to fill.
  T* grow_by(size_t count) {
    Reserve(size_ + count);
    T* added = data_ + size_;
    size_ += count;
    return added;
  }

  void resize_down(size_t size) { size_ = size; }

  void Reserve(size_t wanted) {
    if (wanted <= capacity_) return;
    size_t capacity = capacity_ < 16 ? 16 : capacity_ + capacity_ / 2;
    if (capacity < wanted) capacity = wanted;
    if (capacity > SIZE_MAX / 2 / sizeof(T)) throw std::bad_alloc();
    if (paged_ || capacity * sizeof(T) >= kPagedFrom) {
      GrowPaged(capacity, wanted);
      return;
    }
    void* grown = std::realloc(data_, capacity * sizeof(T));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }

 private:
  // Moving into a page block copies the array once, while it is this small.
  static constexpr size_t kPagedFrom = size_t{64} << 10;
  // Large pages only where a begun one wastes little of what is held.
  static constexpr size_t kLargePagesFrom = size_t{4} << 20;

  // What is wanted is held at once: one large write asks for large pages too.
  void GrowPaged(size_t capacity, size_t wanted) {
    size_t bytes = PageBlockSize(capacity * sizeof(T));
    bool largePages = wanted * sizeof(T) >= kLargePagesFrom;
    void* block;
    if (paged_) {
      block = GrowPageBlock(data_, capacity_ * sizeof(T), bytes, largePages);
    } else {
      block = MapPageBlock(bytes, largePages);
      if (size_ != 0) std::memcpy(block, data_, size_ * sizeof(T));
      std::free(data_);
    }
    data_ = static_cast<T*>(block);
    capacity_ = bytes / sizeof(T);
    paged_ = true;
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool paged_ = false;
};
