#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/Picture.h"

// Where an encoder puts the file's bytes as it makes them: the file being
// written (the saving code's ReplacingFile), so that no image is ever held
// whole in memory. Writes go to the position; a container that learns a size
// only at its end seeks back and writes it over, and one that moves its index
// to the front (MP4) reads back what it wrote. It maps onto the callbacks
// that the libraries take: giflib's output function, and libavformat's
// AVIOContext (avio_alloc_context's write_packet, read_packet and seek, the
// last with AVSEEK_SIZE as Size). Raises what the file raises.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(const void* bytes, size_t size) = 0;
  virtual void Seek(uint64_t offset) = 0;
  virtual uint64_t Position() const = 0;
  // The bytes up to the furthest written.
  virtual uint64_t Size() const = 0;
  // The bytes read back, fewer at the end.
  virtual size_t ReadAt(uint64_t offset, void* bytes, size_t size) const = 0;
};

// The bytes in memory, for a test or a small image.
class StringSink : public ByteSink {
 public:
  void Write(const void* bytes, size_t size) override;
  void Seek(uint64_t offset) override { position_ = offset; }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return bytes_.size(); }
  size_t ReadAt(uint64_t offset, void* bytes, size_t size) const override;
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  uint64_t position_ = 0;
};

// The encoders are thin: the libraries encode, the encoder hands them each
// frame once with the time it is shown, and the animation loops for ever.
// Each writes into its sink as it goes.
class AnimationEncoder {
 public:
  virtual ~AnimationEncoder() = default;
  // The next frame, shown from startSeconds to endSeconds after the start.
  // Times are rounded to the format's unit here, from the start, so that
  // rounding never adds up along the frames; a frame longer than the
  // format's longest delay is stored as pictures that add up to its time.
  virtual void Add(const Picture& frame, double startSeconds, double endSeconds) = 0;
  // Writes the file's end.
  virtual void Finish() = 0;
};

// By the file name's ending, ".gif", ".webp", ".mp4" or ".webm" (any case);
// nullptr for others.
std::unique_ptr<AnimationEncoder> EncoderForFileName(const std::string& fileName, int width,
                                                     int height, ByteSink& sink);

// The longest side of a canvas that the file name's format holds; 0 for others.
int MostSideForFileName(const std::string& fileName);

std::unique_ptr<AnimationEncoder> MakeGifEncoder(int width, int height, ByteSink& sink);
std::unique_ptr<AnimationEncoder> MakeWebpEncoder(int width, int height, ByteSink& sink);
// H.264 in yuv420p, at the size rounded up to even numbers, the index at the
// file's start; and VP9. Raise when FFmpeg's libraries lack the encoder.
std::unique_ptr<AnimationEncoder> MakeMp4Encoder(int width, int height, ByteSink& sink);
std::unique_ptr<AnimationEncoder> MakeWebmEncoder(int width, int height, ByteSink& sink);

// The pieces, each at most longest units, that a delay of units splits into:
// as few as can be, all but the last the longest.
std::vector<int64_t> DelayPieces(int64_t units, int64_t longest);
