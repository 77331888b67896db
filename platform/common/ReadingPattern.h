#pragma once

#include <cstddef>
#include <string_view>

// A result as a pattern over its reading: the kana, signs, digits and letters
// of the result stand in the reading as they are (katakana as hiragana,
// full-width as ASCII, in either case); each run of anything else (kanji,
// symbols) stands for one reading character or more.

// Whether reading can be the reading of result by that pattern.
bool ReadsAs(std::u16string_view result, std::u16string_view reading);

// Where reading splits between a committed part result and the rest after it:
// a point where result's pattern matches the reading before it and rest's the
// reading after it, the one nearest the point that shares the reading in
// proportion to the characters of result and rest; where no point matches,
// that proportional point itself. Either way both sides keep one character or
// more when the reading has two.
size_t SplitPoint(std::u16string_view reading, std::u16string_view result,
                  std::u16string_view rest);
