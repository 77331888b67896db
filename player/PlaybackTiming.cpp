/*
 * The speed scales the posts per second, never the hold beside it.
 */
#include "player/PlaybackTiming.h"

#include "player/ExportOptions.h"

double ShownSeconds(uint64_t ticks, double speed, bool loopsAfter) {
  return HeldSeconds(ticks, kDefaultPostsPerSecond * speed, loopsAfter ? kDefaultHoldSeconds : 0);
}
