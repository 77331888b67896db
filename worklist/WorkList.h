#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "worklist/GrowableArray.h"
#include "worklist/LineBlock.h"
#include "worklist/LineStarts.h"

// A list of text lines kept as one CP932 text T, lines separated by CR LF.
//
// T cut at every CR LF gives its segments; the count leaves out an empty last
// segment: "" counts 0, "a" 1, "a\r\n" 1, "\r\n" 1, "a\r\n\r\n" 2. An index of
// segment starts makes Count O(1) and reading or rewriting the last line
// proportional to that line alone.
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
  // The same as Add(head + all bytes of tail), with tail's line breaks taken
  // as found and its runs copied without a scan.
  void Add(std::string_view head, const LineBlock& tail);
  std::string_view Text() const { return {text_.data(), text_.size()}; }
  // Writes T byte for byte to the file of that name, replacing it whole.
  void SaveToFile(const std::string& fileName) const;

 private:
  static constexpr size_t kNoSegment = SIZE_MAX;

  size_t SegmentCount() const { return segmentStarts_.size(); }
  size_t SegmentEnd(size_t i) const;
  // The segment that a write at index i changes, or kNoSegment.
  size_t SegmentToWrite(int32_t i) const;
  void ReplaceSegmentEnd(size_t segment, size_t from, std::string_view s);
  void EnsureRoom(size_t added) const;
  void AppendScanned(std::string_view bytes);
  void AppendPiece(const LineBlock::Piece& piece);
  void IndexLineBreaksFrom(size_t from);

  size_t byteLimit_;
  GrowableArray<char> text_;
  LineStarts segmentStarts_;
};
