/*
 * Looks up a frame's bytes in a table built once from the code page, and keeps the lowest failing
 * frame in an atomic. Threads may check frames in any order, even the same one twice, as the
 * minimum comes out alike.
 */
#include "player/UndecodableFrames.h"

#include <array>
#include <string>

#include "platform/CodePage.h"

namespace {

// Each single byte above 7F and each pair, asked of the code page once.
class Cp932Table {
 public:
  Cp932Table() {
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
      std::string single(1, static_cast<char>(lead));
      single_[lead] = Utf16FromCp932(single) != u"\uFFFD";
      std::string pair(2, static_cast<char>(lead));
      for (int trail = 0; trail <= 0xFF; ++trail) {
        pair[1] = static_cast<char>(trail);
        std::u16string read = Utf16FromCp932(pair);
        // One unit means one character: 82 A0 passes, while B1 41 gives two and is left to the
        // single bytes.
        pairs_[lead << 8 | trail] = read.size() == 1 && read != u"\uFFFD";
      }
    }
  }

  bool Reads(std::string_view bytes) const {
    for (size_t i = 0; i < bytes.size(); ++i) {
      auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte < 0x80) continue;
      if (i + 1 < bytes.size()) {
        auto trail = static_cast<unsigned char>(bytes[i + 1]);
        // Pairs go first, so that a trail byte is not judged alone.
        if (pairs_[byte << 8 | trail]) {
          ++i;
          continue;
        }
      }
      if (!single_[byte]) return false;
    }
    return true;
  }

 private:
  std::array<bool, 0x100> single_ = {};
  std::array<bool, 0x10000> pairs_ = {};
};

bool Cp932Reads(std::string_view bytes) {
  static const Cp932Table table;
  return table.Reads(bytes);
}

}  // namespace

// The frame count in first_ stands for none found.
UndecodableFrames::UndecodableFrames(size_t frames)
    : checked_(new std::atomic<bool>[frames]), first_(frames), frames_(frames) {
  for (size_t i = 0; i < frames; ++i) checked_[i].store(false, std::memory_order_relaxed);
}

void UndecodableFrames::Check(std::string_view page, const PageIndex& index, size_t frame) {
  if (checked_[frame].load(std::memory_order_acquire)) return;
  const Frame& at = index.frames[frame];
  if (!Cp932Reads(page.substr(at.bodyOffset, at.bodyBytes))) {
    size_t first = first_.load();
    // A failed exchange reloads first: with 7 stored, 3 replaces it and 5 then stops.
    while (frame < first && !first_.compare_exchange_weak(first, frame)) {
    }
  }
  // Stored last, so that whoever sees the flag also sees first_ lowered.
  checked_[frame].store(true, std::memory_order_release);
}

std::optional<size_t> UndecodableFrames::First() const {
  size_t first = first_.load();
  if (first == frames_) return std::nullopt;
  return first;
}
