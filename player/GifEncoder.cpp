#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "player/AnimationEncoder.h"
#include "player/Words.h"

namespace {

constexpr size_t kMostColours = 256;

// giflib's errors in its own words.
[[noreturn]] void Fail(int error) {
  const char* text = GifErrorString(error);
  throw std::runtime_error(std::string("GIF: ") +
                           (text != nullptr ? text : Words("GifEncoder", "unknown error").Text()));
}

// The longest that one picture shows: 16 bits of centiseconds.
constexpr int64_t kLongestCentiseconds = 0xFFFF;

// giflib has no way to pass an exception through; the sink's failure waits
// here and is raised once giflib has returned.
struct Output {
  ByteSink& sink;
  std::exception_ptr failure;
};

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* output = static_cast<Output*>(gif->UserData);
  if (output->failure) return 0;
  try {
    output->sink.Write(bytes, static_cast<size_t>(length));
  } catch (...) {
    output->failure = std::current_exception();
    return 0;
  }
  return length;
}

struct Rectangle {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A colour table for giflib, which wants a power of two of entries.
std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> MapOf(
    const std::vector<uint32_t>& colours) {
  int size = 2;
  while (static_cast<size_t>(size) < colours.size()) size *= 2;
  std::vector<GifColorType> entries(static_cast<size_t>(size), GifColorType{0, 0, 0});
  for (size_t i = 0; i < colours.size(); ++i) {
    entries[i] = {static_cast<GifByteType>(colours[i] >> 16),
                  static_cast<GifByteType>(colours[i] >> 8), static_cast<GifByteType>(colours[i])};
  }
  ColorMapObject* map = GifMakeMapObject(size, entries.data());
  if (map == nullptr) throw std::bad_alloc();
  return {map, GifFreeMapObject};
}

// Colours to their entries in a table.
class ColourIndex {
 public:
  explicit ColourIndex(const std::vector<uint32_t>& colours) {
    for (size_t i = 0; i < colours.size(); ++i) entries_.emplace(colours[i], uint8_t(i));
  }
  // False for a colour that the table lacks.
  bool Find(uint32_t colour, uint8_t& entry) {
    if (colour != lastColour_ || !lastFound_) {
      auto found = entries_.find(colour);
      lastColour_ = colour;
      lastFound_ = found != entries_.end();
      if (lastFound_) lastEntry_ = found->second;
    }
    entry = lastEntry_;
    return lastFound_;
  }

 private:
  std::unordered_map<uint32_t, uint8_t> entries_;
  uint32_t lastColour_ = 0;
  uint8_t lastEntry_ = 0;
  bool lastFound_ = false;
};

// More colours than a GIF table holds (a colour emoji), brought down to 255
// by libimagequant, dithered.
std::vector<uint32_t> Quantize(const std::vector<uint32_t>& pixels, int width, int height,
                               std::vector<GifPixelType>& entries) {
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgba[4 * i] = uint8_t(pixels[i] >> 16), rgba[4 * i + 1] = uint8_t(pixels[i] >> 8);
    rgba[4 * i + 2] = uint8_t(pixels[i]), rgba[4 * i + 3] = 0xFF;
  }
  std::unique_ptr<liq_attr, void (*)(liq_attr*)> attributes(liq_attr_create(), liq_attr_destroy);
  if (!attributes) throw std::bad_alloc();
  // One entry stays free for the transparent one.
  liq_set_max_colors(attributes.get(), static_cast<int>(kMostColours) - 1);
  std::unique_ptr<liq_image, void (*)(liq_image*)> image(
      liq_image_create_rgba(attributes.get(), rgba.data(), width, height, 0), liq_image_destroy);
  if (!image) throw std::bad_alloc();
  liq_result* raw = nullptr;
  if (liq_image_quantize(image.get(), attributes.get(), &raw) != LIQ_OK) {
    throw std::runtime_error(Words("GifEncoder", "GIF: the colours cannot be reduced"));
  }
  std::unique_ptr<liq_result, void (*)(liq_result*)> result(raw, liq_result_destroy);
  liq_set_dithering_level(result.get(), 1.0f);
  entries.resize(pixels.size());
  if (liq_write_remapped_image(result.get(), image.get(), entries.data(), entries.size()) !=
      LIQ_OK) {
    throw std::runtime_error(Words("GifEncoder", "GIF: the colours cannot be reduced"));
  }
  const liq_palette* palette = liq_get_palette(result.get());
  std::vector<uint32_t> colours;
  for (unsigned i = 0; i < palette->count; ++i) {
    const liq_color& c = palette->entries[i];
    colours.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
  }
  return colours;
}

// Typing changes a few characters a frame, so each frame but the first stores
// only the rectangle in which it differs from the one before, drawn over it.
// The screen's table holds the colours the pictures mostly take; a rectangle
// with others brings a table of its own.
class GifEncoder : public AnimationEncoder {
 public:
  GifEncoder(int width, int height, ByteSink& sink)
      : width_(width), height_(height), output_{sink, nullptr} {
    int error = 0;
    gif_ = EGifOpen(&output_, AppendBytes, &error);
    if (gif_ == nullptr) Fail(error);
    EGifSetGifVersion(gif_, true);
  }
  ~GifEncoder() override {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  }

  void Add(const Picture& frame, double startSeconds, double endSeconds) override {
    Rectangle changed{0, 0, width_, height_};
    if (previous_.empty()) {
      Begin(frame);
    } else {
      changed = ChangedRectangle(frame.pixels);
    }
    // Centiseconds, GIF's unit.
    long long delay = std::llround(endSeconds * 100) - std::llround(startSeconds * 100);
    std::vector<int64_t> pieces = DelayPieces(std::max(delay, 0LL), kLongestCentiseconds);
    PutImage(changed, IndexRectangle(frame, changed), pieces.front());
    previous_ = frame.pixels;
    // The rest of a long frame: a pixel that stays as it is.
    for (size_t i = 1; i < pieces.size(); ++i) {
      Rectangle pixel{0, 0, 1, 1};
      PutImage(pixel, IndexRectangle(frame, pixel), pieces[i]);
    }
  }

  void Finish() override {
    int error = 0;
    GifFileType* gif = gif_;
    gif_ = nullptr;
    int result = EGifCloseFile(gif, &error);
    if (output_.failure) std::rethrow_exception(output_.failure);
    if (result != GIF_OK) Fail(error);
  }

 private:
  void Check(int result) {
    if (output_.failure) std::rethrow_exception(output_.failure);
    if (result != GIF_OK) Fail(gif_->Error);
  }

  struct Indexed;
  void PutImage(const Rectangle& area, const Indexed& indexed, int64_t centiseconds) {
    GraphicsControlBlock control = {};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.TransparentColor = indexed.transparent;
    control.DelayTime = static_cast<int>(centiseconds);
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
    // giflib keeps a copy of the last local table and, given none, forgets
    // it without freeing it.
    if (!indexed.table && gif_->Image.ColorMap != nullptr) {
      GifFreeMapObject(gif_->Image.ColorMap);
      gif_->Image.ColorMap = nullptr;
    }
    Check(EGifPutImageDesc(gif_, area.left, area.top, area.Width(), area.Height(), false,
                           indexed.table.get()));
    for (int y = 0; y < area.Height(); ++y) {
      Check(EGifPutLine(
          gif_, const_cast<GifPixelType*>(&indexed.entries[static_cast<size_t>(y) * area.Width()]),
          area.Width()));
    }
  }

  // The screen's table: the picture's usual colours, and the first picture's
  // others where they fit; looping for ever.
  void Begin(const Picture& frame) {
    // One entry stays free for the transparent one.
    screenColours_ = Distinct(frame.palette, kMostColours - 1);
    std::vector<uint32_t> all = screenColours_;
    all.insert(all.end(), frame.pixels.begin(), frame.pixels.end());
    std::vector<uint32_t> fitting = Distinct(all, kMostColours - 1);
    if (!fitting.empty()) screenColours_ = std::move(fitting);
    screenIndex_ = std::make_unique<ColourIndex>(screenColours_);
    std::vector<uint32_t> table = screenColours_;
    table.push_back(0);
    auto map = MapOf(table);
    Check(EGifPutScreenDesc(gif_, width_, height_, 8, 0, map.get()));
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    static const GifByteType kLoopForEver[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, 11, kNetscape));
    Check(EGifPutExtensionBlock(gif_, sizeof kLoopForEver, kLoopForEver));
    Check(EGifPutExtensionTrailer(gif_));
  }

  // The colours in order of first appearance; empty when there are more
  // than most.
  static std::vector<uint32_t> Distinct(const std::vector<uint32_t>& colours, size_t most) {
    std::vector<uint32_t> distinct;
    std::unordered_map<uint32_t, bool> seen;
    uint32_t last = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
      if (i > 0 && colours[i] == last) continue;
      last = colours[i];
      if (!seen.emplace(last, true).second) continue;
      if (distinct.size() == most) return {};
      distinct.push_back(last);
    }
    return distinct;
  }

  // A rectangle's pixels as entries of a colour table: the screen's, or one
  // of its own. A pixel that the frame before already showed is the table's
  // entry after its colours, transparent, as runs of it compress well.
  struct Indexed {
    std::vector<GifPixelType> entries;
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> table{nullptr, GifFreeMapObject};
    int transparent = NO_TRANSPARENT_COLOR;
  };

  Indexed IndexRectangle(const Picture& frame, const Rectangle& area) const {
    std::vector<uint32_t> pixels;
    std::vector<bool> kept;  // shown by the frame before
    pixels.reserve(static_cast<size_t>(area.Width()) * area.Height());
    for (int y = area.top; y < area.bottom; ++y) {
      size_t row = static_cast<size_t>(y) * width_;
      for (int x = area.left; x < area.right; ++x) {
        pixels.push_back(frame.pixels[row + x]);
        kept.push_back(!previous_.empty() && previous_[row + x] == frame.pixels[row + x]);
      }
    }
    Indexed indexed;
    indexed.entries.resize(pixels.size());
    bool onScreenTable = true;
    for (size_t i = 0; i < pixels.size() && onScreenTable; ++i) {
      onScreenTable = kept[i] || screenIndex_->Find(pixels[i], indexed.entries[i]);
    }
    std::vector<uint32_t> colours = screenColours_;
    if (!onScreenTable) {
      std::vector<uint32_t> shown;
      for (size_t i = 0; i < pixels.size(); ++i) {
        if (!kept[i]) shown.push_back(pixels[i]);
      }
      colours = Distinct(shown, kMostColours - 1);
      if (colours.empty()) {
        colours = Quantize(pixels, area.Width(), area.Height(), indexed.entries);
      } else {
        ColourIndex index(colours);
        for (size_t i = 0; i < pixels.size(); ++i) {
          if (!kept[i]) index.Find(pixels[i], indexed.entries[i]);
        }
      }
    }
    if (!previous_.empty()) {
      indexed.transparent = static_cast<int>(colours.size());
      for (size_t i = 0; i < pixels.size(); ++i) {
        if (kept[i]) indexed.entries[i] = static_cast<GifPixelType>(indexed.transparent);
      }
    }
    if (!onScreenTable) {
      colours.push_back(0);  // the transparent entry
      indexed.table = MapOf(colours);
    }
    return indexed;
  }

  // One pixel when nothing changed.
  Rectangle ChangedRectangle(const std::vector<uint32_t>& pixels) const {
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
      const uint32_t* now = &pixels[static_cast<size_t>(y) * width_];
      const uint32_t* before = &previous_[static_cast<size_t>(y) * width_];
      if (std::equal(now, now + width_, before)) continue;
      minY = std::min(minY, y), maxY = y;
      for (int x = 0; x < width_; ++x) {
        if (now[x] == before[x]) continue;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
      }
    }
    if (maxX < 0) return {0, 0, 1, 1};
    return {minX, minY, maxX + 1, maxY + 1};
  }

  int width_;
  int height_;
  Output output_;
  GifFileType* gif_ = nullptr;
  std::vector<uint32_t> previous_;
  std::vector<uint32_t> screenColours_;
  std::unique_ptr<ColourIndex> screenIndex_;
};

}  // namespace

std::unique_ptr<AnimationEncoder> MakeGifEncoder(int width, int height, ByteSink& sink) {
  return std::make_unique<GifEncoder>(width, height, sink);
}
