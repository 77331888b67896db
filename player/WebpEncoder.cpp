#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>
#include <stdexcept>

#include "player/AnimationEncoder.h"
#include "player/Words.h"

namespace {

// Lossless, so the pixels are the renderer's exactly; WebPAnimEncoder finds
// the rectangle that changed from frame to frame by itself.
class WebpEncoder : public AnimationEncoder {
 public:
  WebpEncoder(int width, int height) : width_(width), height_(height) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
      throw std::runtime_error(Words("WebpEncoder", "WebP: wrong library version"));
    options.anim_params.loop_count = 0;
    encoder_ = WebPAnimEncoderNew(width, height, &options);
    if (encoder_ == nullptr)
      throw std::runtime_error(Words("WebpEncoder", "WebP: cannot start the animation"));
    if (!WebPConfigInit(&config_))
      throw std::runtime_error(Words("WebpEncoder", "WebP: wrong library version"));
    config_.lossless = 1;
    // Text of few colours compresses well at once; more effort buys little.
    config_.method = 2;
    config_.quality = 50;
  }
  ~WebpEncoder() override { WebPAnimEncoderDelete(encoder_); }

  void Add(const Picture& frame, double startSeconds, double endSeconds) override {
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
      throw std::runtime_error(Words("WebpEncoder", "WebP: wrong library version"));
    picture.use_argb = 1;
    picture.width = width_;
    picture.height = height_;
    if (!WebPPictureAlloc(&picture)) throw std::bad_alloc();
    for (int y = 0; y < height_; ++y) {
      uint32_t* row = picture.argb + static_cast<size_t>(y) * picture.argb_stride;
      for (int x = 0; x < width_; ++x) row[x] = 0xFF000000u | frame.At(x, y);
    }
    bool added = WebPAnimEncoderAdd(encoder_, &picture, Milliseconds(startSeconds), &config_);
    WebPPictureFree(&picture);
    if (!added) Fail();
    end_ = Milliseconds(endSeconds);
  }

  std::string Finish() override {
    if (!WebPAnimEncoderAdd(encoder_, nullptr, end_, nullptr)) Fail();
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder_, &data)) Fail();
    std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    return bytes;
  }

 private:
  static int Milliseconds(double seconds) { return static_cast<int>(std::llround(seconds * 1000)); }

  [[noreturn]] void Fail() {
    throw std::runtime_error(std::string("WebP: ") + WebPAnimEncoderGetError(encoder_));
  }

  int width_;
  int height_;
  WebPAnimEncoder* encoder_ = nullptr;
  WebPConfig config_;
  int end_ = 0;
};

}  // namespace

std::unique_ptr<AnimationEncoder> MakeWebpEncoder(int width, int height) {
  return std::make_unique<WebpEncoder>(width, height);
}
