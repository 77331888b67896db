#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Calls found(offset just past the break) for every CR LF in text at or after
// from. A lone CR or LF is an ordinary byte: "a\r\r\nb" has one break, ending at 4.
template <typename Found>
void ForEachLineBreak(std::string_view text, size_t from, Found&& found) {
  // A break needs two bytes from `from` on; an empty text may have no storage at all.
  if (text.size() < 2 || from > text.size() - 2) return;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* p = begin + from + 1;
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    if (lf == nullptr) return;
    if (lf[-1] == '\r') found(static_cast<size_t>(lf + 1 - begin));
    p = lf + 1;
  }
}

inline bool EndsWithLineBreak(std::string_view text) {
  return text.size() >= 2 && text[text.size() - 2] == '\r' && text.back() == '\n';
}
