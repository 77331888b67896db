/*
 * Both functions scan the text from its start on each call and keep no index, so their cost grows
 * with the text.
 */
#include "worklist/TextLines.h"

#include "worklist/LineBreaks.h"

int32_t CountLines(std::string_view text) {
  int32_t breaks = 0;
  ForEachLineBreak(text, 0, [&breaks](size_t) { ++breaks; });
  bool lastSegmentEmpty = text.empty() || EndsWithLineBreak(text);
  // Two breaks make three segments: "a\r\n\r\n" gives 2 + 1 - 1 = 2.
  return breaks + 1 - (lastSegmentEmpty ? 1 : 0);
}

std::string_view LineAt(std::string_view text, int32_t index) {
  if (index < 0) return {};
  size_t begin = 0;
  for (int32_t segment = 0;; ++segment) {
    size_t lineBreak = text.find("\r\n", begin);
    if (segment == index) {
      // A length of npos takes the rest, for a last segment without a break.
      return text.substr(begin,
                         lineBreak == std::string_view::npos ? lineBreak : lineBreak - begin);
    }
    if (lineBreak == std::string_view::npos) return {};
    begin = lineBreak + 2;
  }
}
