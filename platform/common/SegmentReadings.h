#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A segment of a composition being converted, as the input method marks it.
struct ShownSegment {
  size_t length;  // in characters of the composition
  bool focused;   // the one being converted, which the user resizes
};

// Where each segment of a conversion ends in its reading, as far as the
// updates tell. Measured with mozc under ibus and fcitx5: Shift+Left and
// Shift+Right move the end of the focused segment by one reading character
// and convert the segments after it afresh (日本語学習, then 日本語学酒|う,
// 日本語学資|ゅ|う, 日本語学|酒|う); a new candidate changes the focused
// segment's text alone; Left and Right move the focus. Neither the formats
// nor the texts give a segment's reading, so an end is followed through the
// updates: the one way of moving it by one character that the kana of the
// segments allow (a kana split off shows as itself), or, where both ways
// read, the way the focused segment's text went (shorter: it gave a
// character up). An end that no update tells stays unknown.
class SegmentReadings {
 public:
  // The conversion as shown now, its segments over composition, with the
  // composition's whole reading.
  void Show(std::u16string_view reading, std::u16string_view composition,
            const std::vector<ShownSegment>& segments);
  void Clear() { segments_.clear(); }
  // The length of the reading of the first segments that make result up,
  // when the updates told where it ends; the rest of the segments and of the
  // reading then stay. Otherwise nothing is known any more.
  std::optional<size_t> Commit(std::u16string_view result);

 private:
  struct Segment {
    std::u16string text;
    std::optional<size_t> end;  // where its reading ends
  };
  // Takes over from the segments shown before what the change keeps.
  void Carry(const std::vector<Segment>& previous, size_t previousFocus);
  // The focused segment resized: its end moved one character either way.
  void Resize(const Segment& before);
  // Ends that the kana leave in one place only, between known ones.
  void Resolve();
  // Whether the segments [first, last) read as reading_[from, to).
  bool Reads(size_t first, size_t last, size_t from, size_t to) const;

  std::u16string reading_;
  std::vector<Segment> segments_;
  size_t focused_ = 0;
};
