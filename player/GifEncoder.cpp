/*
 * Writes frames as an animated GIF into a string in memory. giflib passes its output to
 * AppendBytes, which appends it to the encoder's bytes_. The first Add writes the header and the
 * whole picture; later ones compare with previous_ and write only the changed rectangle. Finish
 * closes the stream and gives the bytes away, so it must be the last call. giflib's errors are
 * thrown as runtime_error.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "player/AnimationEncoder.h"
#include "player/Words.h"

namespace {

// giflib's errors in its own words.
[[noreturn]] void Fail(int error) {
  const char* text = GifErrorString(error);
  throw std::runtime_error(std::string("GIF: ") +
                           (text != nullptr ? text : Words("GifEncoder", "unknown error").Text()));
}

// UserData is the address of bytes_ given to EGifOpen. Returning the full length tells giflib that
// everything was written.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
  return length;
}

// Typing changes a few characters a frame, so each frame but the first stores
// only the rectangle in which it differs from the one before, drawn over it.
class GifEncoder : public AnimationEncoder {
 public:
  GifEncoder(int width, int height) : width_(width), height_(height) {
    int error = 0;
    gif_ = EGifOpen(&bytes_, AppendBytes, &error);
    if (gif_ == nullptr) Fail(error);
    // Chooses GIF89a, the version with the extensions used for delays and looping, before the
    // header is written.
    EGifSetGifVersion(gif_, true);
  }
  ~GifEncoder() override {
    // Reached with an open stream when Finish was not called, for instance after an exception.
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  }

  void Add(const ShadedImage& frame, double startSeconds, double endSeconds) override {
    int left = 0, top = 0, right = width_, bottom = height_;
    if (previous_.empty()) {
      Begin(frame);
    } else {
      // A GIF image cannot be empty, and the frame's delay still has to be stored.
      right = bottom = 1;  // one pixel when nothing changed
      ChangedRectangle(frame.shades, left, top, right, bottom);
    }

    GraphicsControlBlock control = {};
    // The picture must stay on the screen, since the next frame replaces only a part of it.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    // Centiseconds, GIF's unit.
    long long delay = std::llround(endSeconds * 100) - std::llround(startSeconds * 100);
    // Subtracting rounded times keeps the sum exact: three frames of 1/30 second get 3, 4 and 3.
    // The field has 16 bits, so a delay stops at 655.35 seconds.
    control.DelayTime = static_cast<int>(std::min(delay, 0xFFFFLL));
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
    Check(EGifPutImageDesc(gif_, left, top, right - left, bottom - top, false, nullptr));
    std::vector<GifPixelType> row(static_cast<size_t>(right - left));
    for (int y = top; y < bottom; ++y) {
      const uint8_t* shades = &frame.shades[static_cast<size_t>(y) * width_ + left];
      row.assign(shades, shades + (right - left));
      Check(EGifPutLine(gif_, row.data(), right - left));
    }
    previous_ = frame.shades;
  }

  std::string Finish() override {
    int error = 0;
    GifFileType* gif = gif_;
    // Cleared before closing, so that the destructor does not close the stream again if Fail
    // throws.
    gif_ = nullptr;
    if (EGifCloseFile(gif, &error) != GIF_OK) Fail(error);
    return std::move(bytes_);
  }

 private:
  void Check(int result) {
    if (result != GIF_OK) Fail(gif_->Error);
  }

  // The screen with the 16 shades as its one palette, looping for ever.
  void Begin(const ShadedImage& frame) {
    GifColorType colours[ShadedImage::kShades];
    for (int i = 0; i < ShadedImage::kShades; ++i) {
      // The cast keeps the lowest byte: 0x123456 >> 8 is 0x1234, which leaves 0x34 for green.
      colours[i].Red = static_cast<GifByteType>(frame.colours[i] >> 16);
      colours[i].Green = static_cast<GifByteType>(frame.colours[i] >> 8);
      colours[i].Blue = static_cast<GifByteType>(frame.colours[i]);
    }
    ColorMapObject* map = GifMakeMapObject(ShadedImage::kShades, colours);
    if (map == nullptr) throw std::bad_alloc();
    int result = EGifPutScreenDesc(gif_, width_, height_, 4, 0, map);
    // giflib has its own copy by now. Freeing comes before Check, which may throw and would leak
    // the map.
    GifFreeMapObject(map);
    Check(result);
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    static const GifByteType kLoopForEver[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    // The length 11 leaves out the string's closing zero. In the next block, 1 marks the loop
    // count and the two zero bytes mean without end.
    Check(EGifPutExtensionBlock(gif_, 11, kNetscape));
    Check(EGifPutExtensionBlock(gif_, sizeof kLoopForEver, kLoopForEver));
    Check(EGifPutExtensionTrailer(gif_));
  }

  void ChangedRectangle(const std::vector<uint8_t>& shades, int& left, int& top, int& right,
                        int& bottom) const {
    // The bounds start inside out, so the first differing pixel sets all four; maxX still at -1
    // means that none differed.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
      const uint8_t* now = &shades[static_cast<size_t>(y) * width_];
      const uint8_t* before = &previous_[static_cast<size_t>(y) * width_];
      for (int x = 0; x < width_; ++x) {
        if (now[x] == before[x]) continue;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
    if (maxX < 0) return;
    // Right and bottom are exclusive: changes from column 3 to 7 give 3 and 8, a width of 5.
    left = minX, top = minY, right = maxX + 1, bottom = maxY + 1;
  }

  int width_;
  int height_;
  GifFileType* gif_ = nullptr;
  std::string bytes_;
  std::vector<uint8_t> previous_;
};

}  // namespace

std::unique_ptr<AnimationEncoder> MakeGifEncoder(int width, int height) {
  return std::make_unique<GifEncoder>(width, height);
}
