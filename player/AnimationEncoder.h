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

// By the file name's ending, ".gif", ".webp", ".mp4" or ".webm" (any case);
// nullptr for others.
std::unique_ptr<AnimationEncoder> EncoderForFileName(const std::string& fileName, int width,
                                                     int height);

// The longest side of a canvas that the file name's format holds; 0 for others.
int MostSideForFileName(const std::string& fileName);

std::unique_ptr<AnimationEncoder> MakeGifEncoder(int width, int height);
std::unique_ptr<AnimationEncoder> MakeWebpEncoder(int width, int height);
// H.264 in yuv420p, at the size rounded up to even numbers, the index at the
// file's start; and VP9. Raise when FFmpeg's libraries lack the encoder.
std::unique_ptr<AnimationEncoder> MakeMp4Encoder(int width, int height);
std::unique_ptr<AnimationEncoder> MakeWebmEncoder(int width, int height);
