#include "worklist/LineBlock.h"

#include "worklist/LineBreaks.h"

void LineBlock::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  size_t start = bytes_.size();
  if (start != 0 && bytes_.back() == '\r' && bytes.front() == '\n')
    lineStarts_.push_back(start + 1);
  bytes_ += bytes;
  ForEachLineBreak(bytes, 0, [this, start](size_t end) { lineStarts_.push_back(start + end); });
}

void LineBlock::AppendRepeated(std::string_view bytes, size_t count) {
  if (bytes.empty() || count == 0) return;
  size_t firstCopy = bytes_.size();
  size_t firstBreak = lineStarts_.size();
  Append(bytes);
  // A copy's breaks are the first copy's, the one its first byte completes
  // included: "\n...\r" copies complete each other's.
  std::vector<size_t> breaks(lineStarts_.begin() + static_cast<long>(firstBreak),
                             lineStarts_.end());
  bool completesPrevious = bytes.front() == '\n' && bytes.back() == '\r';
  if (completesPrevious && !breaks.empty() && breaks.front() == firstCopy + 1) {
    breaks.erase(breaks.begin());
  }
  for (size_t& start : breaks) start -= firstCopy;
  bytes_.reserve(bytes_.size() + (count - 1) * bytes.size());
  lineStarts_.reserve(lineStarts_.size() + (count - 1) * (breaks.size() + 1));
  for (size_t copy = 1; copy < count; ++copy) {
    size_t base = bytes_.size();
    bytes_ += bytes;
    if (completesPrevious) lineStarts_.push_back(base + 1);
    for (size_t start : breaks) lineStarts_.push_back(base + start);
  }
}
