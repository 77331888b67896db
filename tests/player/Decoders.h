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

// A video read back by FFmpeg's libraries, from its file.
struct DecodedVideo {
  std::string codec;        // "h264", "vp9"
  std::string pixelFormat;  // "yuv420p"
  int width = 0;
  int height = 0;
  std::vector<double> starts;  // each picture's time, in seconds, in the order shown
  double duration = 0;         // the file's, in seconds
  QImage last;                 // the last picture, converted back to RGB
};

DecodedVideo DecodeVideo(const std::string& fileName);
// The names of an MP4 file's top-level boxes in their order ("ftyp", "moov", …).
std::vector<std::string> Mp4Boxes(const std::string& bytes);
