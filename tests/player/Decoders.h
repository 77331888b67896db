#pragma once

#include <QImage>
#include <string>
#include <vector>

// Animated images read back by the libraries that wrote them, each frame as
// the screen shows it once drawn over the frames before.
struct DecodedAnimation {
  int width = 0;
  int height = 0;
  std::vector<int> delays;  // in the format's own unit: centiseconds for GIF, ms for WebP
  std::vector<QImage> frames;
  int loops = -1;  // 0 loops for ever
};

DecodedAnimation DecodeGif(const std::string& bytes);
DecodedAnimation DecodeWebp(const std::string& bytes);
