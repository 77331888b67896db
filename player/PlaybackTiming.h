#pragma once

#include <cstdint>

// How long the window shows a picture of a frame that lasts that many ticks
// (posts), at a speed: a tick is a post, kDefaultPostsPerSecond ticks a
// second at 1×, as holding TAB in a browser steps the page. The page's last
// picture stays kDefaultHoldSeconds at least, whatever the speed, when Loop
// starts again after it. In seconds.
double ShownSeconds(uint64_t ticks, double speed, bool loopsAfter);
