#pragma once

#include <cstdint>
#include <vector>

#include "player/FrameLayout.h"

// What an export draws and when, over the layout alone: every encoder, the
// desktop's and the browser's, shows the same pictures for the same time.

// A frame's layout as it shows from a tick on.
struct PictureStep {
  FrameLayout layout;
  uint64_t tick = 0;
};

// The pictures of a frame in order: its layout from its first tick, and then
// the same without the composition from where its composing posts end, when
// they end before the frame does.
std::vector<PictureStep> PicturesOfFrame(const PageLayout& layout, size_t frame);

// When the last picture, shown from tick shownSince, ends in seconds: at the
// page's last post, or holdSeconds after it starts where that is later.
double EndOfLastPicture(const PageIndex& index, uint64_t shownSince, double postsPerSecond,
                        double holdSeconds);
