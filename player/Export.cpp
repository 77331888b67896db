/*
 * Turns a page's frames into one animated image and saves it. ExportAnimation picks the encoder by
 * file name, lets EncodeAnimation feed it, and writes only when all the bytes are there, so a
 * failed or cancelled encoding leaves an existing file as it was.
 */
#include "player/Export.h"

#include "platform/CodePage.h"
#include "platform/FileStream.h"
#include "platform/SysUtils.h"
#include "player/Words.h"

std::string EncodeAnimation(const PageIndex& index, const RenderFrame& render,
                            AnimationEncoder& encoder, double postsPerSecond,
                            const ExportProgress& progress) {
  if (index.frames.empty())
    throw ExportError(Words("Export", "The page holds no frames to export."));
  auto seconds = [postsPerSecond](uint64_t tick) {
    return static_cast<double>(tick) / postsPerSecond;
  };
  // A picture is held back until a different one comes, because only then is its end known. Frames
  // A, A, B at ticks 0, 1, 2 of 4 show A from tick 0 to 2 and B from 2 to 4.
  ShadedImage shown = render(0);
  uint64_t shownSince = 0;
  for (size_t i = 1; i <= index.frames.size(); ++i) {
    // At this point i frames are rendered; the loop runs one step further than the frames so that
    // the last is reported too.
    if (progress && !progress(i)) throw ExportCancelled();
    if (i == index.frames.size()) break;
    ShadedImage picture = render(i);
    if (picture.shades == shown.shades) continue;
    uint64_t tick = index.frames[i].firstTick;
    encoder.Add(shown, seconds(shownSince), seconds(tick));
    shown = std::move(picture);
    shownSince = tick;
  }
  encoder.Add(shown, seconds(shownSince), seconds(index.ticks));
  return encoder.Finish();
}

void ExportAnimation(const std::string& fileName, const PageIndex& index, int width, int height,
                     const RenderFrame& render, double postsPerSecond,
                     const ExportProgress& progress) {
  std::unique_ptr<AnimationEncoder> encoder = EncoderForFileName(fileName, width, height);
  if (!encoder) {
    throw ExportError(
        Words("Export", "\u201C%1\u201D names no animated image: end it in .gif or .webp.")
            .Arg(fileName));
  }
  std::string bytes;
  try {
    // ExportCancelled is no runtime_error, so it passes the catch below unchanged.
    bytes = EncodeAnimation(index, render, *encoder, postsPerSecond, progress);
  } catch (const std::runtime_error& failure) {
    throw ExportError(failure.what());
  }
  try {
    WriteFileReplacing(fileName, bytes);
  } catch (const Exception& failure) {
    // The saving code speaks CP932, the player UTF-8.
    throw ExportError(Utf8FromCp932(failure.Message()));
  }
}
