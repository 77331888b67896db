#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "player/PageIndex.h"

// Which frames hold bytes that CP932 lacks. Checking every byte of a page
// would cost more than finding its posts, so each frame is checked when it
// is first read; threads that render frames side by side may share one.
class UndecodableFrames {
 public:
  explicit UndecodableFrames(size_t frames);

  // Checks the frame's body once; later calls cost one load.
  void Check(std::string_view page, const PageIndex& index, size_t frame);
  // The first of the frames checked so far whose bytes CP932 lacks.
  std::optional<size_t> First() const;

 private:
  std::unique_ptr<std::atomic<bool>[]> checked_;
  std::atomic<size_t> first_;
  size_t frames_;
};
