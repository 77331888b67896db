#include "player/AnimationEncoder.h"

#include <algorithm>
#include <cctype>

namespace {

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<ptrdiff_t>(end.size()),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

std::unique_ptr<AnimationEncoder> EncoderForFileName(const std::string& fileName, int width,
                                                     int height) {
  if (EndsWithIgnoringCase(fileName, ".gif")) return MakeGifEncoder(width, height);
  if (EndsWithIgnoringCase(fileName, ".webp")) return MakeWebpEncoder(width, height);
  if (EndsWithIgnoringCase(fileName, ".mp4")) return MakeMp4Encoder(width, height);
  if (EndsWithIgnoringCase(fileName, ".webm")) return MakeWebmEncoder(width, height);
  return nullptr;
}

int MostSideForFileName(const std::string& fileName) {
  if (EndsWithIgnoringCase(fileName, ".gif")) return 65535;   // a 16-bit field
  if (EndsWithIgnoringCase(fileName, ".webp")) return 16383;  // 14 bits
  // Video: kept to what players commonly decode, well within the codecs'.
  if (EndsWithIgnoringCase(fileName, ".mp4") || EndsWithIgnoringCase(fileName, ".webm")) {
    return 8192;
  }
  return 0;
}
