#include "platform/common/ReadingPattern.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One character as the kana and signs of a result and of a reading compare:
// katakana as hiragana, full-width ASCII as ASCII, letters in lower case.
char16_t Folded(char16_t c) {
  if (c >= u'\u30A1' && c <= u'\u30F6') c = static_cast<char16_t>(c - 0x60);
  if (c >= u'\uFF01' && c <= u'\uFF5E') c = static_cast<char16_t>(c - 0xFEE0);
  if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
  return c;
}

// Characters that a reading holds as typed: kana, the prolonged sound mark,
// Japanese punctuation, ASCII and its full-width forms. Anything else in a
// result (kanji, symbols) stands for one or more characters of the reading.
bool IsTypedAsIs(char16_t c) {
  return c < 0x80 || (c >= u'\u3000' && c <= u'\u30FF') || (c >= u'\uFF01' && c <= u'\uFF5E');
}

// A result as a pattern over its reading: runs of characters typed as they
// stand, and between them a gap for each run of converted characters.
struct Piece {
  std::u16string literal;  // empty for a gap
};

std::vector<Piece> PatternOf(std::u16string_view result) {
  std::vector<Piece> pattern;
  for (char16_t c : result) {
    bool literal = IsTypedAsIs(c);
    bool extends = !pattern.empty() && (pattern.back().literal.empty() != literal);
    if (!extends) pattern.push_back({});
    if (literal) pattern.back().literal.push_back(Folded(c));
  }
  return pattern;
}

// ends[j]: the pattern matches text[from, j) exactly, from every start in
// starts. A gap takes one character or more.
std::vector<bool> Match(const std::vector<Piece>& pattern, std::u16string_view text,
                        std::vector<bool> starts) {
  for (const Piece& piece : pattern) {
    std::vector<bool> ends(text.size() + 1, false);
    if (piece.literal.empty()) {
      bool reached = false;
      for (size_t j = 0; j <= text.size(); ++j) {
        if (reached) ends[j] = true;
        if (starts[j]) reached = true;
      }
    } else {
      size_t length = piece.literal.size();
      for (size_t j = 0; j + length <= text.size(); ++j) {
        if (!starts[j]) continue;
        bool same = true;
        for (size_t k = 0; k < length && same; ++k) same = Folded(text[j + k]) == piece.literal[k];
        if (same) ends[j + length] = true;
      }
    }
    starts = std::move(ends);
  }
  return starts;
}

}  // namespace

bool ReadsAs(std::u16string_view result, std::u16string_view reading) {
  std::vector<bool> fromStart(reading.size() + 1, false);
  fromStart[0] = true;
  return Match(PatternOf(result), reading, std::move(fromStart))[reading.size()];
}

size_t SplitPoint(std::u16string_view reading, std::u16string_view result,
                  std::u16string_view rest) {
  size_t n = reading.size();
  if (n < 2) return n;
  size_t proportional =
      (n * result.size() * 2 + (result.size() + rest.size())) / ((result.size() + rest.size()) * 2);
  proportional = std::clamp<size_t>(proportional, 1, n - 1);

  std::vector<bool> fromStart(n + 1, false);
  fromStart[0] = true;
  std::vector<bool> resultEnds = Match(PatternOf(result), reading, fromStart);
  // The rest is matched backwards: reversed pattern over the reversed reading.
  std::u16string reversedReading(reading.rbegin(), reading.rend());
  std::u16string reversedRest(rest.rbegin(), rest.rend());
  std::vector<Piece> restPattern = PatternOf(reversedRest);
  std::vector<bool> restEnds = Match(restPattern, reversedReading, fromStart);

  size_t best = proportional;
  size_t bestDistance = n + 1;
  for (size_t k = 1; k < n; ++k) {
    if (!resultEnds[k] || !restEnds[n - k]) continue;
    size_t distance = k > proportional ? k - proportional : proportional - k;
    if (distance < bestDistance) {
      best = k;
      bestDistance = distance;
    }
  }
  return best;
}
