#include "worklist/WorkList.h"

#include <algorithm>
#include <cstring>

#include "platform/FileStream.h"
#include "platform/SysUtils.h"
#include "worklist/LineBreaks.h"

namespace {
constexpr std::string_view kLineBreak = "\r\n";
}

WorkList::WorkList(size_t byteLimit) : byteLimit_(byteLimit) { segmentStarts_.push_back(0); }

int32_t WorkList::Count() const {
  CatchUpIndex();
  bool lastSegmentEmpty = segmentStarts_.back() == size();
  return static_cast<int32_t>(SegmentCount() - (lastSegmentEmpty ? 1 : 0));
}

// Only for a segment that the index holds.
size_t WorkList::SegmentEnd(size_t i) const {
  return i + 1 < SegmentCount() ? segmentStarts_[i + 1] - kLineBreak.size() : size();
}

std::string_view WorkList::Line(int32_t i) const {
  CatchUpIndex();
  if (i < 0 || static_cast<size_t>(i) >= SegmentCount()) return {};
  size_t begin = segmentStarts_[static_cast<size_t>(i)];
  return {text_.data() + begin, SegmentEnd(static_cast<size_t>(i)) - begin};
}

void WorkList::EnsureRoom(size_t added) const {
  if (added > byteLimit_ || size() > byteLimit_ - added) throw EOutOfMemory();
}

bool WorkList::LastLineOpen() const { return size() != 0 && !EndsWithLineBreak(Text()); }

// An empty list has the one empty segment 0, which Put(-1, s) writes.
size_t WorkList::SegmentToWrite(int32_t i) const {
  CatchUpIndex();
  if (i == -1 && text_.empty()) return 0;
  if (i < 0 || static_cast<size_t>(i) >= SegmentCount()) return kNoSegment;
  return static_cast<size_t>(i);
}

void WorkList::Put(int32_t i, std::string_view s) {
  size_t segment = SegmentToWrite(i);
  if (segment != kNoSegment) ReplaceSegmentEnd(segment, segmentStarts_[segment], s);
}

void WorkList::AppendToLine(int32_t i, std::string_view s) {
  size_t segment = SegmentToWrite(i);
  if (segment != kNoSegment) ReplaceSegmentEnd(segment, SegmentEnd(segment), s);
}

void WorkList::CutLine(int32_t i, size_t bytes) {
  size_t segment = SegmentToWrite(i);
  if (segment == kNoSegment) return;
  size_t end = SegmentEnd(segment);
  ReplaceSegmentEnd(segment, end - std::min(bytes, end - segmentStarts_[segment]), {});
}

// The bytes of the segment from `from` on give way to s; the line breaks
// around it stay. Only what follows `from` is moved and indexed again, which
// for the last segment is s alone.
void WorkList::ReplaceSegmentEnd(size_t segment, size_t from, std::string_view s) {
  size_t end = SegmentEnd(segment);
  size_t removed = end - from;
  if (s.size() > removed) EnsureRoom(s.size() - removed);
  size_t tailLength = size() - end;
  if (s.size() > removed) text_.grow_by(s.size() - removed);
  if (tailLength != 0) std::memmove(text_.data() + from + s.size(), text_.data() + end, tailLength);
  if (!s.empty()) std::memcpy(text_.data() + from, s.data(), s.size());
  text_.resize_down(from + s.size() + tailLength);
  if (removed != 0 || (!s.empty() && tailLength != 0))
    unchangedBefore_ = std::min(unchangedBefore_, from);
  segmentStarts_.resize_down(segment + 1);
  indexedTo_ = from;
}

// "" or "...\r\n" + s gives "...s\r\n"; "...a" + s gives "...a\r\ns".
void WorkList::Add(std::string_view s) {
  EnsureRoom(s.size() + kLineBreak.size());
  bool open = LastLineOpen();
  if (open) text_.append(kLineBreak.data(), kLineBreak.size());
  text_.append(s.data(), s.size());
  if (!open) text_.append(kLineBreak.data(), kLineBreak.size());
}

// A break whose LF is the first byte not yet indexed has its CR before it.
void WorkList::CatchUpIndex() const {
  if (indexedTo_ == size()) return;
  ForEachLineBreak(Text(), indexedTo_ == 0 ? 0 : indexedTo_ - 1, [this](size_t start) {
    if (start > segmentStarts_.back()) segmentStarts_.push_back(start);
  });
  indexedTo_ = size();
}

void WorkList::SaveToFile(const std::string& fileName) const {
  WriteFileReplacing(fileName, Text());
}
