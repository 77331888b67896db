#include "platform/common/SegmentReadings.h"

#include <cstddef>
#include <utility>

#include "platform/common/ReadingPattern.h"

void SegmentReadings::Show(std::u16string_view reading, std::u16string_view composition,
                           const std::vector<ShownSegment>& segments) {
  std::vector<Segment> shown;
  size_t focused = segments.size();
  size_t at = 0;
  for (const ShownSegment& segment : segments) {
    if (segment.focused) focused = shown.size();
    shown.push_back({std::u16string(composition.substr(at, segment.length)), std::nullopt});
    at += segment.length;
  }
  bool sameReading = reading == reading_;
  reading_ = reading;
  if (shown.empty() || at != composition.size() || focused == shown.size()) {
    segments_.clear();
    return;
  }
  std::vector<Segment> previous = std::exchange(segments_, std::move(shown));
  size_t previousFocus = std::exchange(focused_, focused);
  if (sameReading) Carry(previous, previousFocus);
  segments_.back().end = reading_.size();
  Resolve();
}

void SegmentReadings::Carry(const std::vector<Segment>& previous, size_t previousFocus) {
  size_t count = segments_.size();
  auto same = [&](size_t i) {
    return i < previous.size() && previous[i].text == segments_[i].text;
  };
  auto carryFrom = [&](size_t first, size_t last) {
    for (size_t i = first; i < last; ++i) segments_[i].end = previous[i].end;
  };
  bool othersSame = count == previous.size();
  for (size_t i = 0; i < count && othersSame; ++i) othersSame = i == focused_ || same(i);
  // The focus moved, or a new candidate for the focused segment.
  if (othersSame && (same(focused_) || focused_ == previousFocus)) return carryFrom(0, count);
  if (focused_ != previousFocus) return;
  for (size_t i = 0; i < focused_; ++i) {
    if (!same(i)) return;
  }
  carryFrom(0, focused_);
  Resize(previous[focused_]);
}

void SegmentReadings::Resize(const Segment& before) {
  size_t f = focused_;
  std::optional<size_t> start = f == 0 ? std::optional<size_t>(0) : segments_[f - 1].end;
  if (!start || !before.end) return;
  size_t total = reading_.size();
  std::vector<size_t> ways;
  for (size_t end : {*before.end - 1, *before.end + 1}) {
    if (end > *start && end <= total && Reads(f, f + 1, *start, end) &&
        Reads(f + 1, segments_.size(), end, total)) {
      ways.push_back(end);
    }
  }
  const std::u16string& text = segments_[f].text;
  if (ways.size() == 2 && text.size() != before.text.size()) {
    ways.erase(ways.begin() + (text.size() < before.text.size() ? 1 : 0));
  }
  if (ways.size() == 1) segments_[f].end = ways.front();
}

void SegmentReadings::Resolve() {
  for (bool resolved = true; resolved;) {
    resolved = false;
    for (size_t i = 0; i + 1 < segments_.size(); ++i) {
      if (segments_[i].end) continue;
      size_t first = i;
      while (first > 0 && !segments_[first - 1].end) --first;
      size_t from = first == 0 ? 0 : *segments_[first - 1].end;
      size_t last = i + 1;
      while (!segments_[last].end) ++last;
      size_t to = *segments_[last].end;
      std::optional<size_t> only;
      size_t places = 0;
      for (size_t p = from + 1; p < to && places < 2; ++p) {
        if (Reads(first, i + 1, from, p) && Reads(i + 1, last + 1, p, to)) {
          only = p;
          ++places;
        }
      }
      if (places == 1) {
        segments_[i].end = only;
        resolved = true;
      }
    }
  }
}

bool SegmentReadings::Reads(size_t first, size_t last, size_t from, size_t to) const {
  std::u16string texts;
  for (size_t i = first; i < last; ++i) texts += segments_[i].text;
  return ReadsAs(texts, std::u16string_view(reading_).substr(from, to - from));
}

std::optional<size_t> SegmentReadings::Commit(std::u16string_view result) {
  std::u16string joined;
  size_t committed = 0;
  while (committed < segments_.size() && joined.size() < result.size()) {
    joined += segments_[committed++].text;
  }
  std::optional<size_t> split =
      joined == result && committed > 0 ? segments_[committed - 1].end : std::nullopt;
  if (!split) {
    segments_.clear();
    return std::nullopt;
  }
  segments_.erase(segments_.begin(), segments_.begin() + static_cast<std::ptrdiff_t>(committed));
  for (Segment& segment : segments_) {
    if (segment.end) *segment.end -= *split;
  }
  focused_ = focused_ >= committed ? focused_ - committed : 0;
  reading_.erase(0, *split);
  return split;
}
