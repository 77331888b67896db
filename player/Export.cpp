/*
 * Draws a page's frames, encodes them and writes the result to a file that takes its name only
 * once complete. Pictures go from FramePictures through the encoder and FileSink into
 * ReplacingFile, with runs of equal pictures merged on the way. CanvasSideFor checks the requested
 * size and returns the format's side limit. ExportAnimation does the checks that need the final
 * size, then rewords file and memory errors as ExportError.
 */
#include "player/Export.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

#include "platform/MemoryStatus.h"
#include "platform/ReplacingFile.h"
#include "platform/SysUtils.h"
#include "player/ExportSteps.h"
#include "player/Words.h"

namespace {

// Passes an encoder's writes on to the file, which it does not own and which must outlive it.
class FileSink : public ByteSink {
 public:
  explicit FileSink(ReplacingFile& file) : file_(file) {}
  void Write(const void* bytes, size_t size) override {
    file_.Write({static_cast<const char*>(bytes), size});
  }
  void Seek(uint64_t offset) override { file_.Seek(offset); }
  uint64_t Position() const override { return file_.Position(); }
  uint64_t Size() const override { return file_.Size(); }
  size_t ReadAt(uint64_t offset, void* bytes, size_t size) const override {
    return file_.ReadAt(offset, static_cast<char*>(bytes), size);
  }

 private:
  ReplacingFile& file_;
};

// The system's reason in the system's words (strerror follows the locale).
std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

ExportError NoAnimatedImage(const std::string& fileName) {
  return ExportError(
      Words("Export",
            "\u201C%1\u201D names no animated image: end it in .gif, .webp, .mp4 or .webm.")
          .Arg(fileName));
}

}  // namespace

// Holds each picture back until a different one arrives, since only then is its end known. At 30
// posts per second, equal pictures at ticks 0, 1 and 2 followed by another at 3 become one Add
// from 0 to 0.1 seconds.
void EncodeAnimation(const PageLayout& layout, const MakeRenderFrame& makeRender,
                     AnimationEncoder& encoder, int width, int height, const ExportOptions& options,
                     const ExportProgress& progress) {
  const PageIndex& index = layout.Index();
  if (index.frames.empty())
    throw ExportError(Words("Export", "The page holds no frames to export."));
  double postsPerSecond = options.postsPerSecond;
  auto seconds = [postsPerSecond](uint64_t tick) {
    return static_cast<double>(tick) / postsPerSecond;
  };
  std::optional<Picture> shown;
  uint64_t shownSince = 0;
  auto show = [&](Picture picture, uint64_t tick) {
    // shownSince is left alone here, so the held picture's time keeps running from its first tick.
    if (shown && picture.pixels == shown->pixels) return;
    if (shown) encoder.Add(*shown, seconds(shownSince), seconds(tick));
    shown = std::move(picture);
    shownSince = tick;
  };
  FramePictures pictures(layout, makeRender, static_cast<size_t>(width),
                         static_cast<size_t>(height), options.threads);
  for (size_t i = 0; i < index.frames.size(); ++i) {
    // A frame can yield several pictures, each with its own tick, while progress counts frames.
    for (ShownPicture& next : pictures.Next()) show(std::move(next.picture), next.tick);
    // Cancelling leaves by exception, so neither the encoder's Finish nor the file's is reached.
    if (progress && !progress(i + 1)) throw ExportCancelled();
  }
  // No later picture ends the last one, so its end is worked out from holdSeconds. Reading shown
  // needs a picture to have been drawn, which a page without frames could not give.
  encoder.Add(*shown, seconds(shownSince),
              EndOfLastPicture(index, shownSince, postsPerSecond, options.holdSeconds));
  encoder.Finish();
}

int CanvasSideFor(const std::string& fileName, const ExportOptions& options) {
  int most = MostSideForFileName(fileName);
  if (most == 0) throw NoAnimatedImage(fileName);
  // The same choice of sides as in CanvasSizing::ForExport; the two must agree, or the size
  // checked is not the size used.
  bool fixed = options.canvasWidth > 0 && options.canvasHeight > 0;
  int width = fixed ? options.canvasWidth : options.width;
  int height = fixed ? options.canvasHeight : 0;
  // Only sides that were asked for are refused. A free side is 0 and passes both tests; ForExport
  // keeps it in bounds by drawing smaller text.
  if (width > most || height > most) {
    throw ExportError(Words("Export", "This format holds pictures of at most %1 pixels a side.")
                          .Arg(std::to_string(most)));
  }
  if (int64_t{width} * height > kMostCanvasPixels) {
    throw ExportError(Words("Export", "A picture of %1 × %2 pixels takes too much memory.")
                          .Arg(std::to_string(width))
                          .Arg(std::to_string(height)));
  }
  return most;
}

void ExportAnimation(const std::string& fileName, const PageFile& page, const PageLayout& layout,
                     int width, int height, const MakeRenderFrame& makeRender,
                     const ExportOptions& options, const ExportProgress& progress) {
  // Tested before anything is created, and it ensures that EncoderForFileName returns an encoder
  // below.
  if (MostSideForFileName(fileName) == 0) throw NoAnimatedImage(fileName);
  // Finishing the file would put the image in the page's place.
  if (page.IsNamed(fileName)) {
    throw ExportError(
        Words("Export", "\u201C%1\u201D is the page being exported; give the image another name.")
            .Arg(fileName));
  }
  // A picture, the one before it and the one being encoded must fit at
  // least; running out while drawing could end the program inside a library
  // that cannot say so.
  uint64_t pictureBytes = uint64_t(width) * uint64_t(height) * sizeof(uint32_t);
  // At 1920 × 1080 a picture takes 8,294,400 bytes, so 24,883,200 must be on offer.
  if (3 * pictureBytes > MemoryOffered()) {
    throw ExportError(
        Words("Export", "The image is too large to export here: the memory ran out."));
  }
  try {
    // The order of these three matters: when an exception unwinds them, the encoder goes first,
    // while the sink and the file it writes through still exist.
    ReplacingFile file(fileName);
    FileSink sink(file);
    std::unique_ptr<AnimationEncoder> encoder = EncoderForFileName(fileName, width, height, sink);
    EncodeAnimation(layout, makeRender, *encoder, width, height, options, progress);
    // The encoder lets go of what it holds of the file before the file is named.
    encoder.reset();
    file.Finish();
  } catch (const std::bad_alloc&) {
    throw ExportError(
        Words("Export", "The image is too large to export here: the memory ran out."));
  } catch (const EFCreateError& failure) {
    // The saving code's messages are the recorder's; the player words its own.
    throw ExportError(Words("Export", "\u201C%1\u201D cannot be created: %2.")
                          .Arg(fileName)
                          .Arg(Reason(failure.SystemError())));
  } catch (const EWriteError& failure) {
    throw ExportError(
        Words("Export", "Writing \u201C%1\u201D failed: %2. A file of that name is left as it was.")
            .Arg(fileName)
            .Arg(Reason(failure.SystemError())));
  } catch (const ExportError&) {
    // Must stand before the std::runtime_error handler, so that an error already worded for the
    // user passes through unchanged.
    throw;
  } catch (const std::runtime_error& failure) {
    // Other runtime errors, such as an encoder's, keep their message and change only their type.
    throw ExportError(failure.what());
  }
}
