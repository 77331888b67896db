#pragma once

#include <cstdint>
#include <string_view>

#include "worklist/TextLines.h"

// The entry memo's line count and the characters of its last counted line, as
// the edit trackers keep them: characters are bytes / 2, truncated.
struct MemoLines {
  int32_t lineCount;
  int32_t lastLineChars;
};

inline MemoLines MeasureMemoLines(std::string_view memoText) {
  int32_t lineCount = CountLines(memoText);
  auto lastLineChars = static_cast<int32_t>(LineAt(memoText, lineCount - 1).size() / 2);
  return {lineCount, lastLineChars};
}
