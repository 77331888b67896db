#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "worklist/GrowableArray.h"
#include "worklist/LineStarts.h"

// A list of text lines kept as one CP932 text T, lines separated by CR LF.
//
// T cut at every CR LF gives its segments; the count leaves out an empty last
// segment: "" counts 0, "a" 1, "a\r\n" 1, "\r\n" 1, "a\r\n\r\n" 2. An index of
// segment starts makes Count O(1) and reading or rewriting the last line
// proportional to that line alone. The index is brought up to date only when
// a line is asked for, so a list that is only added to, as the page is, never
// pays for one.
class WorkList {
 public:
  // Add and Put raise EOutOfMemory rather than let T pass byteLimit.
  explicit WorkList(size_t byteLimit = std::numeric_limits<size_t>::max());

  // Number of lines: the segments, less an empty last one.
  int32_t Count() const;
  // Segment i, or "" for an index outside the segments.
  std::string Get(int32_t i) const { return std::string(Line(i)); }
  // Segment i as a view into T, valid until the next change.
  std::string_view Line(int32_t i) const;
  // Replaces segment i by s; on an empty list Put(-1, s) makes s the text.
  // Any other index outside the segments changes nothing.
  void Put(int32_t i, std::string_view s);
  // The same as Put(i, Get(i) + s), at the cost of s alone for the last line.
  void AppendToLine(int32_t i, std::string_view s);
  // The same as Put(i, Get(i) less its last bytes, or "" when it is that
  // short), at no cost that grows with the line for the last one.
  void CutLine(int32_t i, size_t bytes);
  // "" or "...\r\n" gets s CR LF; "...a" gets CR LF s.
  void Add(std::string_view s);
  // The same as Add(s) for the s that write(out) puts at out, followed by
  // CR LF: bytes bytes in all, that CR LF included. While it writes, the
  // bytes of T before those stay where Text() shows them, to be copied from.
  template <typename Write>
  void AddLines(size_t bytes, Write&& write);
  std::string_view Text() const { return {text_.data(), text_.size()}; }
  // Writes T byte for byte to the file of that name, replacing it whole.
  void SaveToFile(const std::string& fileName) const;

  // Marks T as it stands now. UnchangedSinceMark() then gives how many of
  // the bytes it held at the mark no change has touched since; adding to the
  // end touches none of them.
  void Mark() { unchangedBefore_ = size(); }
  size_t UnchangedSinceMark() const { return std::min(unchangedBefore_, size()); }

 private:
  static constexpr size_t kNoSegment = SIZE_MAX;

  size_t size() const { return text_.size(); }
  size_t SegmentCount() const { return segmentStarts_.size(); }
  size_t SegmentEnd(size_t i) const;
  // The segment that a write at index i changes, or kNoSegment.
  size_t SegmentToWrite(int32_t i) const;
  void ReplaceSegmentEnd(size_t segment, size_t from, std::string_view s);
  void EnsureRoom(size_t added) const;
  bool LastLineOpen() const;
  // Indexes the line breaks that the bytes added since the last call make.
  void CatchUpIndex() const;

  size_t byteLimit_;
  GrowableArray<char> text_;
  // Every segment start that a CR LF makes whose LF lies before indexedTo_.
  mutable LineStarts segmentStarts_;
  mutable size_t indexedTo_ = 0;
  size_t unchangedBefore_ = 0;
};

template <typename Write>
void WorkList::AddLines(size_t bytes, Write&& write) {
  if (bytes == 0) return;
  EnsureRoom(bytes);
  // After an open last line the CR LF that ends the lines comes first instead.
  bool open = LastLineOpen();
  size_t start = size();
  text_.grow_by(open ? bytes + 2 : bytes);
  char* out = text_.data() + start;
  if (open) {
    *out++ = '\r';
    *out++ = '\n';
  }
  write(out);
  if (open) text_.resize_down(size() - 2);
}
