#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/Picture.h"

// The encoders are thin: the libraries encode, the encoder hands them each
// frame once with the time it is shown, and the animation loops for ever.
class AnimationEncoder {
 public:
  virtual ~AnimationEncoder() = default;
  // The next frame, shown from startSeconds to endSeconds after the start.
  // Times are rounded to the format's unit here, from the start, so that
  // rounding never adds up along the frames.
  virtual void Add(const Picture& frame, double startSeconds, double endSeconds) = 0;
  // The file's bytes.
  virtual std::string Finish() = 0;
};

// By the file name's ending, ".gif" or ".webp" (any case); nullptr for others.
std::unique_ptr<AnimationEncoder> EncoderForFileName(const std::string& fileName, int width,
                                                     int height);

std::unique_ptr<AnimationEncoder> MakeGifEncoder(int width, int height);
std::unique_ptr<AnimationEncoder> MakeWebpEncoder(int width, int height);
