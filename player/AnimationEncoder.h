#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A rendered frame: every pixel one of 16 shades from the background
// (shade 0) to the text's colour (shade 15), as text drawn with grey-scale
// smoothing comes out. The same pixels go into every format unchanged.
struct ShadedImage {
  static constexpr int kShades = 16;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> shades;                 // width × height, row by row
  std::array<uint32_t, kShades> colours = {};  // 0xRRGGBB

  uint32_t ColourAt(int x, int y) const { return colours[shades[size_t(y) * width + x]]; }
};

// The encoders are thin: the libraries encode, the encoder hands them each
// frame once with the time it is shown, and the animation loops for ever.
class AnimationEncoder {
 public:
  virtual ~AnimationEncoder() = default;
  // The next frame, shown from startSeconds to endSeconds after the start.
  // Times are rounded to the format's unit here, from the start, so that
  // rounding never adds up along the frames.
  virtual void Add(const ShadedImage& frame, double startSeconds, double endSeconds) = 0;
  // The file's bytes.
  virtual std::string Finish() = 0;
};

// By the file name's ending, ".gif" or ".webp" (any case); nullptr for others.
std::unique_ptr<AnimationEncoder> EncoderForFileName(const std::string& fileName, int width,
                                                     int height);

std::unique_ptr<AnimationEncoder> MakeGifEncoder(int width, int height);
std::unique_ptr<AnimationEncoder> MakeWebpEncoder(int width, int height);
