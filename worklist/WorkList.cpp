#include "worklist/WorkList.h"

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

void WorkList::Put(int32_t i, std::string_view s) {
  bool emptyList = text_.empty();
  if (i == -1 && emptyList) i = 0;
  if (i < 0 || static_cast<size_t>(i) >= SegmentCount()) return;
  size_t segment = static_cast<size_t>(i);
  size_t begin = segmentStarts_[segment];
  size_t end = SegmentEnd(segment);
  size_t oldLength = end - begin;
  if (s.size() > oldLength) EnsureRoom(s.size() - oldLength);
  size_t tailLength = text_.size() - end;
  if (s.size() > oldLength) text_.grow_by(s.size() - oldLength);
  if (tailLength != 0)
    std::memmove(text_.data() + begin + s.size(), text_.data() + end, tailLength);
  if (!s.empty()) std::memcpy(text_.data() + begin, s.data(), s.size());
  text_.resize_down(begin + s.size() + tailLength);
  segmentStarts_.resize_down(segment + 1);
  IndexLineBreaksFrom(begin);
}

void WorkList::Add(std::string_view s) { Add(s, LineBlock("")); }

// "" or "...\r\n" + s gives "...s\r\n"; "...a" + s gives "...a\r\ns".
void WorkList::Add(std::string_view head, const LineBlock& tail) {
  std::string_view tailBytes = tail.Bytes();
  EnsureRoom(head.size() + tailBytes.size() + kLineBreak.size());
  bool lastLineOpen = !text_.empty() && !EndsWithLineBreak(Text());
  size_t scanFrom = text_.empty() ? 0 : text_.size() - 1;
  if (lastLineOpen) AppendBytes(kLineBreak);
  AppendBytes(head);
  // A break may straddle head and tail; scanning one byte into the tail finds it.
  size_t tailStart = text_.size();
  AppendBytes(tailBytes.substr(0, 1));
  IndexLineBreaksFrom(scanFrom);
  AppendBytes(tailBytes.substr(tailBytes.empty() ? 0 : 1));
  const auto& starts = tail.LineStarts();
  size_t* added = segmentStarts_.grow_by(starts.size());
  for (size_t k = 0; k < starts.size(); ++k) added[k] = tailStart + starts[k];
  if (lastLineOpen) return;
  size_t lineEnd = text_.size();
  AppendBytes(kLineBreak);
  IndexLineBreaksFrom(lineEnd == 0 ? 0 : lineEnd - 1);
}

void WorkList::AppendBytes(std::string_view bytes) { text_.append(bytes.data(), bytes.size()); }

void WorkList::IndexLineBreaksFrom(size_t from) {
  ForEachLineBreak(Text(), from, [this](size_t start) {
    if (start > segmentStarts_.back()) segmentStarts_.push_back(start);
  });
}

void WorkList::SaveToFile(const std::string& fileName) const {
  WriteFileReplacing(fileName, Text());
}
