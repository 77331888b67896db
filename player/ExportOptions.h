#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// How an export looks and runs; the dialog and the command line fill the same.

// Timing by default: a browser steps one post per key repeat of TAB.
constexpr double kDefaultPostsPerSecond = 30;
// The finished text stays this long before the animation starts again.
constexpr double kDefaultHoldSeconds = 2.5;
constexpr int kDefaultWidth = 640;
// Text smaller than this is hard to read in a chat on a phone.
constexpr int kLeastDefaultFontPixels = 24;

// A canvas larger than this takes too much memory a picture; its text is
// drawn smaller.
constexpr int64_t kMostCanvasPixels = int64_t{1} << 24;

enum class Theme { kLight, kDark };

struct ExportOptions {
  double postsPerSecond = kDefaultPostsPerSecond;
  // The last frame shows at least this long; 0 keeps the page's own timing.
  double holdSeconds = kDefaultHoldSeconds;
  // A fixed canvas when both are above 0: the text scaled to fit, centred.
  int canvasWidth = 0;
  int canvasHeight = 0;
  // The canvas's width when none is fixed, 0 when the text's size sets it.
  int width = 0;
  // The text's size in pixels, 0 when the canvas sets it.
  int fontPixels = 0;
  Theme theme = Theme::kLight;
  // Threads that draw the frames; 0: as many as the machine has.
  size_t threads = 0;
};

// How long a frame of these posts shows when it is the last one.
inline double HeldSeconds(uint64_t posts, double postsPerSecond, double holdSeconds) {
  return std::max(static_cast<double>(posts) / postsPerSecond, holdSeconds);
}
