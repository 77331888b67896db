#include "worklist/LineBlock.h"

#include "worklist/LineBreaks.h"

LineBlock::LineBlock(std::string bytes) : bytes_(std::move(bytes)) {
  ForEachLineBreak(bytes_, 0, [this](size_t start) { lineStarts_.push_back(start); });
}
