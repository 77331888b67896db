// How long the window shows a picture: its posts at the speed, and the end
// held before Loop starts again, whatever the speed.

#include <gtest/gtest.h>

#include "player/PlaybackTiming.h"

namespace {

TEST(PlaybackTiming, ShowsPostsAtTheSpeedAndHoldsTheEndBeforeALoop) {
  struct Case {
    uint64_t ticks;
    double speed;
    bool loopsAfter;
    double seconds;
  };
  for (const Case& c : {
           Case{3, 1, false, 0.1},
           Case{3, 2, false, 0.05},
           Case{3, 0.25, false, 0.4},
           Case{0, 1, false, 0},
           // Before Loop starts again, the end stays the hold at any speed.
           Case{3, 1, true, 2.5},
           Case{3, 4, true, 2.5},
           // An end longer than the hold keeps its own time.
           Case{150, 1, true, 5},
           Case{150, 4, true, 2.5},
       }) {
    EXPECT_DOUBLE_EQ(ShownSeconds(c.ticks, c.speed, c.loopsAfter), c.seconds)
        << c.ticks << " ticks at " << c.speed << "x" << (c.loopsAfter ? ", looping" : "");
  }
}

}  // namespace
