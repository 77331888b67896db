/*
 * Chooses the encoder and the side limit by a file name's ending, stores encoded bytes in memory,
 * and splits long delays into pieces.
 */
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
                                                     int height, ByteSink& sink) {
  if (EndsWithIgnoringCase(fileName, ".gif")) return MakeGifEncoder(width, height, sink);
  if (EndsWithIgnoringCase(fileName, ".webp")) return MakeWebpEncoder(width, height, sink);
  if (EndsWithIgnoringCase(fileName, ".mp4")) return MakeMp4Encoder(width, height, sink);
  if (EndsWithIgnoringCase(fileName, ".webm")) return MakeWebmEncoder(width, height, sink);
  // ExportAnimation uses the encoder without a null test, having refused names whose side limit is
  // 0, so an ending must be added here and in MostSideForFileName together.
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

void StringSink::Write(const void* bytes, size_t size) {
  // Grows only past the furthest byte: with 10 bytes held, 3 written at 4 leave the size at 10 and
  // the position at 7. A gap left by seeking past the end fills with zeros.
  if (bytes_.size() < position_ + size) bytes_.resize(position_ + size);
  bytes_.replace(position_, size, static_cast<const char*>(bytes), size);
  position_ += size;
}

size_t StringSink::ReadAt(uint64_t offset, void* bytes, size_t size) const {
  // std::string::copy throws for an offset beyond the end; such a read gives 0 bytes here.
  if (offset >= bytes_.size()) return 0;
  return bytes_.copy(static_cast<char*>(bytes), size, offset);
}

std::vector<int64_t> DelayPieces(int64_t units, int64_t longest) {
  // 150 units with a longest of 65 give 65, 65 and 20; 130 give just 65 and 65. longest must be
  // above 0.
  std::vector<int64_t> pieces(static_cast<size_t>(units / longest), longest);
  // A picture shown for no time at all still shows: it keeps its one piece.
  if (units % longest != 0 || pieces.empty()) pieces.push_back(units % longest);
  return pieces;
}
