/*
 * Splits a frame's layout into the pictures it shows over its posts, and works out the second at
 * which the last picture ends.
 */
#include "player/ExportSteps.h"

#include "player/ExportOptions.h"

std::vector<PictureStep> PicturesOfFrame(const PageLayout& layout, size_t frame) {
  const Frame& posts = layout.Index().frames[frame];
  std::vector<PictureStep> steps;
  steps.push_back({layout.LayOut(frame), posts.firstTick});
  uint32_t composing = steps.front().layout.composingPosts;
  // With 30 composing posts of 90, the second picture starts 30 ticks after the first; at 0 or 90
  // one picture covers the frame.
  if (composing > 0 && composing < posts.posts) {
    PictureStep committed{steps.front().layout, posts.firstTick + composing};
    committed.layout.composition.clear();
    steps.push_back(std::move(committed));
  }
  return steps;
}

double EndOfLastPicture(const PageIndex& index, uint64_t shownSince, double postsPerSecond,
                        double holdSeconds) {
  return static_cast<double>(shownSince) / postsPerSecond +
         HeldSeconds(index.ticks - shownSince, postsPerSecond, holdSeconds);
}
