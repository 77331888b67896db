#include "player/Export.h"

#include "platform/CodePage.h"
#include "platform/FileStream.h"
#include "platform/SysUtils.h"

std::string EncodeAnimation(const PageIndex& index, const RenderFrame& render,
                            AnimationEncoder& encoder, double postsPerSecond,
                            const ExportProgress& progress) {
  for (size_t i = 0; i < index.frames.size(); ++i) {
    const Frame& frame = index.frames[i];
    double start = static_cast<double>(frame.firstTick) / postsPerSecond;
    double end = static_cast<double>(frame.firstTick + frame.posts) / postsPerSecond;
    encoder.Add(render(i), start, end);
    if (progress && !progress(i + 1)) throw ExportCancelled();
  }
  return encoder.Finish();
}

void ExportAnimation(const std::string& fileName, const PageIndex& index, int width, int height,
                     const RenderFrame& render, double postsPerSecond,
                     const ExportProgress& progress) {
  std::unique_ptr<AnimationEncoder> encoder = EncoderForFileName(fileName, width, height);
  if (!encoder) {
    throw ExportError("\u201C" + fileName + "\u201D names no animated image: end it in .gif or .webp.");
  }
  std::string bytes;
  try {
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
