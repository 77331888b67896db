#pragma once

#include <string>
#include <string_view>

// The system's CP932 character rules.

// The first byte of a double-byte character: 81-9F or E0-FC.
bool IsDBCSLeadByte(unsigned char byte);
// Half-width katakana, punctuation and sound marks: A1-DF.
bool IsHalfWidthKanaByte(unsigned char byte);
// The one full-width character of a half-width piece: a kana byte, or a kana
// byte and the voiced or semi-voiced mark after it ("\xB6\xDE" ｶﾞ => ガ).
// A pair with no single character gives each byte its own: ｱﾞ => ア゛.
std::string MapToFullWidth(std::string_view piece);
// The text with every katakana letter ァ-ン turned into its hiragana ぁ-ん;
// everything else, ヴ ヵ ヶ ヽ ヾ included, is kept. The byte length never changes.
std::string MapToHiragana(std::string_view text);
