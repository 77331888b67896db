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
  bool lastSegmentEmpty = segmentStarts_.back() == text_.size();
  return static_cast<int32_t>(SegmentCount() - (lastSegmentEmpty ? 1 : 0));
}

size_t WorkList::SegmentEnd(size_t i) const {
  return i + 1 < SegmentCount() ? segmentStarts_[i + 1] - kLineBreak.size() : text_.size();
}

std::string_view WorkList::Line(int32_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= SegmentCount()) return {};
  size_t begin = segmentStarts_[static_cast<size_t>(i)];
  return {text_.data() + begin, SegmentEnd(static_cast<size_t>(i)) - begin};
}

void WorkList::EnsureRoom(size_t added) const {
  if (added > byteLimit_ || text_.size() > byteLimit_ - added) throw EOutOfMemory();
}

// An empty list has the one empty segment 0, which Put(-1, s) writes.
size_t WorkList::SegmentToWrite(int32_t i) const {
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
// around it stay. Only what follows `from` is moved and scanned again, which
// for the last segment is s alone.
void WorkList::ReplaceSegmentEnd(size_t segment, size_t from, std::string_view s) {
  size_t end = SegmentEnd(segment);
  size_t removed = end - from;
  if (s.size() > removed) EnsureRoom(s.size() - removed);
  size_t tailLength = text_.size() - end;
  if (s.size() > removed) text_.grow_by(s.size() - removed);
  if (tailLength != 0) std::memmove(text_.data() + from + s.size(), text_.data() + end, tailLength);
  if (!s.empty()) std::memcpy(text_.data() + from, s.data(), s.size());
  text_.resize_down(from + s.size() + tailLength);
  segmentStarts_.resize_down(segment + 1);
  // A break that s completes has its CR in the byte before it.
  IndexLineBreaksFrom(from == 0 ? 0 : from - 1);
}

void WorkList::Add(std::string_view s) { Add(s, LineBlock()); }

// "" or "...\r\n" + s gives "...s\r\n"; "...a" + s gives "...a\r\ns".
void WorkList::Add(std::string_view head, const LineBlock& tail) {
  if (tail.Size() > byteLimit_) throw EOutOfMemory();
  EnsureRoom(head.size() + tail.Size() + kLineBreak.size());
  bool lastLineOpen = !text_.empty() && !EndsWithLineBreak(Text());
  if (lastLineOpen) AppendScanned(kLineBreak);
  AppendScanned(head);
  for (const LineBlock::Piece& piece : tail.Pieces()) AppendPiece(piece);
  if (!lastLineOpen) AppendScanned(kLineBreak);
}

void WorkList::AppendScanned(std::string_view bytes) {
  size_t from = text_.size();
  text_.append(bytes.data(), bytes.size());
  IndexLineBreaksFrom(from == 0 ? 0 : from - 1);
}

// Every copy breaks lines where the piece does, and where a CR before it
// meets its leading LF.
void WorkList::AppendPiece(const LineBlock::Piece& piece) {
  std::string_view bytes = piece.bytes;
  if (bytes.empty()) return;
  size_t first = text_.size();
  bool joinsText = first != 0 && text_.back() == '\r' && bytes.front() == '\n';
  text_.append_repeated(bytes.data(), bytes.size(), piece.copies);
  if (joinsText) segmentStarts_.push_back(first + 1);
  segmentStarts_.append_copies(first, bytes.size(), piece.lineStarts, 1);
  if (piece.copies == 1) return;
  bool joinsCopies = bytes.back() == '\r' && bytes.front() == '\n';
  std::vector<size_t> joined;
  if (joinsCopies) {
    joined.push_back(1);
    joined.insert(joined.end(), piece.lineStarts.begin(), piece.lineStarts.end());
  }
  segmentStarts_.append_copies(first + bytes.size(), bytes.size(),
                               joinsCopies ? joined : piece.lineStarts, piece.copies - 1);
}

void WorkList::IndexLineBreaksFrom(size_t from) {
  ForEachLineBreak(Text(), from, [this](size_t start) {
    if (start > segmentStarts_.back()) segmentStarts_.push_back(start);
  });
}

void WorkList::SaveToFile(const std::string& fileName) const {
  WriteFileReplacing(fileName, Text());
}
