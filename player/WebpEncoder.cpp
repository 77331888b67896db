#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

#include "player/AnimationEncoder.h"
#include "player/Words.h"

namespace {

// The longest that one picture of an animation shows: 24 bits of milliseconds.
constexpr int64_t kLongestMilliseconds = 0xFFFFFF;

// libwebp encodes each picture; the animation's container is written here,
// chunk by chunk into the sink, for libwebp's own animation encoder holds
// every picture until its end. Lossless, so the pixels are the renderer's
// exactly. Each picture but the first is the rectangle in which it differs
// from the one before, drawn over it; its corner lies on even pixels, as the
// container counts offsets in pairs.
class WebpEncoder : public AnimationEncoder {
 public:
  WebpEncoder(int width, int height, ByteSink& sink) : width_(width), height_(height), sink_(sink) {
    if (!WebPConfigInit(&config_))
      throw std::runtime_error(Words("WebpEncoder", "WebP: wrong library version"));
    config_.lossless = 1;
    // Text of few colours compresses well at once; more effort buys little.
    config_.method = 2;
    config_.quality = 50;
    std::string header = "RIFF";
    Put32(header, 0);  // the file's size, written at the end
    header += "WEBPVP8X";
    Put32(header, 10);
    header += '\x12';  // an animation, its pictures but the first with transparent pixels
    Put24(header, 0);
    Put24(header, static_cast<uint32_t>(width - 1));
    Put24(header, static_cast<uint32_t>(height - 1));
    header += "ANIM";
    Put32(header, 6);
    Put32(header, 0xFFFFFFFF);       // a white background, never seen under the first picture
    header += std::string(2, '\0');  // looping for ever
    Write(header);
  }

  void Add(const Picture& frame, double startSeconds, double endSeconds) override {
    int left = 0, top = 0, right = width_, bottom = height_;
    if (!previous_.empty()) ChangedRectangle(frame.pixels, left, top, right, bottom);
    int64_t milliseconds = std::llround(endSeconds * 1000) - std::llround(startSeconds * 1000);
    std::vector<int64_t> pieces =
        DelayPieces(std::max<int64_t>(milliseconds, 0), kLongestMilliseconds);
    // Over the picture before, the pixels that stay may be left transparent,
    // which mostly compresses better; the smaller of the two goes in.
    std::string opaque = Encode(frame, left, top, right, bottom, false);
    if (!previous_.empty()) {
      std::string over = Encode(frame, left, top, right, bottom, true);
      if (over.size() < opaque.size()) {
        PutFrame(over, left, top, right, bottom, pieces.front(), true);
        opaque.clear();
      }
    }
    if (!opaque.empty()) PutFrame(opaque, left, top, right, bottom, pieces.front(), false);
    // The rest of a long frame: a pixel that stays as it is.
    for (size_t i = 1; i < pieces.size(); ++i) {
      PutFrame(Encode(frame, 0, 0, 1, 1, false), 0, 0, 1, 1, pieces[i], false);
    }
    previous_ = frame.pixels;
  }

  void Finish() override {
    uint64_t end = sink_.Position();
    if (end - 8 > UINT32_MAX)
      throw std::runtime_error(Words("WebpEncoder", "WebP: the animation passes 4 GB"));
    std::string size;
    Put32(size, static_cast<uint32_t>(end - 8));
    sink_.Seek(4);
    Write(size);
    sink_.Seek(end);
  }

 private:
  static void Put24(std::string& bytes, uint32_t value) {
    for (int i = 0; i < 3; ++i) bytes += static_cast<char>(value >> (8 * i));
  }
  static void Put32(std::string& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
  }
  void Write(const std::string& bytes) { sink_.Write(bytes.data(), bytes.size()); }

  // One ANMF chunk: where the picture goes, how long it shows, whether its
  // transparent pixels show the one before, and its bitstream chunk.
  void PutFrame(const std::string& bitstream, int left, int top, int right, int bottom,
                int64_t milliseconds, bool blended) {
    std::string chunk = "ANMF";
    Put32(chunk, static_cast<uint32_t>(16 + bitstream.size()));
    Put24(chunk, static_cast<uint32_t>(left / 2));
    Put24(chunk, static_cast<uint32_t>(top / 2));
    Put24(chunk, static_cast<uint32_t>(right - left - 1));
    Put24(chunk, static_cast<uint32_t>(bottom - top - 1));
    Put24(chunk, static_cast<uint32_t>(milliseconds));
    chunk += blended ? '\x00' : '\x02';  // blended over what is there or not; never disposed
    Write(chunk);
    Write(bitstream);
  }

  // The rectangle as a still WebP file's chunks, without its RIFF header;
  // with the pixels that the picture before holds too transparent, or not.
  std::string Encode(const Picture& frame, int left, int top, int right, int bottom,
                     bool overPrevious) {
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
      throw std::runtime_error(Words("WebpEncoder", "WebP: wrong library version"));
    picture.use_argb = 1;
    picture.width = right - left;
    picture.height = bottom - top;
    if (!WebPPictureAlloc(&picture)) throw std::bad_alloc();
    for (int y = top; y < bottom; ++y) {
      uint32_t* row = picture.argb + static_cast<size_t>(y - top) * picture.argb_stride;
      for (int x = left; x < right; ++x) {
        uint32_t pixel = frame.At(x, y);
        bool stays = overPrevious && previous_[static_cast<size_t>(y) * width_ + x] == pixel;
        row[x - left] = stays ? 0 : 0xFF000000u | pixel;
      }
    }
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    bool encoded = WebPEncode(&config_, &picture);
    WebPEncodingError error = picture.error_code;
    WebPPictureFree(&picture);
    std::string bytes;
    if (encoded && writer.size > 12)
      bytes.assign(reinterpret_cast<const char*>(writer.mem) + 12, writer.size - 12);
    WebPMemoryWriterClear(&writer);
    if (error == VP8_ENC_ERROR_OUT_OF_MEMORY) throw std::bad_alloc();
    if (bytes.empty())
      throw std::runtime_error(
          std::string("WebP: ") +
          Words("WebpEncoder", "encoding error %1").Arg(std::to_string(error)).Text());
    return bytes;
  }

  void ChangedRectangle(const std::vector<uint32_t>& pixels, int& left, int& top, int& right,
                        int& bottom) const {
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
      const uint32_t* now = &pixels[static_cast<size_t>(y) * width_];
      const uint32_t* before = &previous_[static_cast<size_t>(y) * width_];
      if (std::equal(now, now + width_, before)) continue;
      for (int x = 0; x < width_; ++x) {
        if (now[x] == before[x]) continue;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
    if (maxX < 0) {
      right = bottom = 1;  // one pixel when nothing changed
      return;
    }
    left = minX & ~1, top = minY & ~1, right = maxX + 1, bottom = maxY + 1;
  }

  int width_;
  int height_;
  ByteSink& sink_;
  WebPConfig config_;
  std::vector<uint32_t> previous_;
};

}  // namespace

std::unique_ptr<AnimationEncoder> MakeWebpEncoder(int width, int height, ByteSink& sink) {
  return std::make_unique<WebpEncoder>(width, height, sink);
}
