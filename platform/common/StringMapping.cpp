#include "platform/StringMapping.h"

#include <cstddef>

namespace {

constexpr unsigned char kFirstHalfWidth = 0xA1;

// The full-width CP932 character of each half-width byte A1-DF. The marks ﾞ and
// ﾟ alone become ゛ and ゜: the combining marks have no CP932 bytes.
// clang-format off
constexpr const char* kFullWidthOf[] = {
    "\x81\x42", "\x81\x75", "\x81\x76", "\x81\x41", "\x81\x45", "\x83\x92", "\x83\x40", "\x83\x42",  // 。「」、・ヲァィ
    "\x83\x44", "\x83\x46", "\x83\x48", "\x83\x83", "\x83\x85", "\x83\x87", "\x83\x62", "\x81\x5B",  // ゥェォャュョッー
    "\x83\x41", "\x83\x43", "\x83\x45", "\x83\x47", "\x83\x49", "\x83\x4A", "\x83\x4C", "\x83\x4E",  // アイウエオカキク
    "\x83\x50", "\x83\x52", "\x83\x54", "\x83\x56", "\x83\x58", "\x83\x5A", "\x83\x5C", "\x83\x5E",  // ケコサシスセソタ
    "\x83\x60", "\x83\x63", "\x83\x65", "\x83\x67", "\x83\x69", "\x83\x6A", "\x83\x6B", "\x83\x6C",  // チツテトナニヌネ
    "\x83\x6D", "\x83\x6E", "\x83\x71", "\x83\x74", "\x83\x77", "\x83\x7A", "\x83\x7D", "\x83\x7E",  // ノハヒフヘホマミ
    "\x83\x80", "\x83\x81", "\x83\x82", "\x83\x84", "\x83\x86", "\x83\x88", "\x83\x89", "\x83\x8A",  // ムメモヤユヨラリ
    "\x83\x8B", "\x83\x8C", "\x83\x8D", "\x83\x8F", "\x83\x93", "\x81\x4A", "\x81\x4B",              // ルレロワン゛゜
};
// clang-format on

struct CombinedPair {
  unsigned char letter;
  unsigned char mark;
  const char* fullWidth;
};

// The 26 pairs that have one full-width letter.
constexpr CombinedPair kCombinedPairs[] = {
    {0xB6, 0xDE, "\x83\x4B"}, {0xB7, 0xDE, "\x83\x4D"}, {0xB8, 0xDE, "\x83\x4F"},  // ガギグ
    {0xB9, 0xDE, "\x83\x51"}, {0xBA, 0xDE, "\x83\x53"}, {0xBB, 0xDE, "\x83\x55"},  // ゲゴザ
    {0xBC, 0xDE, "\x83\x57"}, {0xBD, 0xDE, "\x83\x59"}, {0xBE, 0xDE, "\x83\x5B"},  // ジズゼ
    {0xBF, 0xDE, "\x83\x5D"}, {0xC0, 0xDE, "\x83\x5F"}, {0xC1, 0xDE, "\x83\x61"},  // ゾダヂ
    {0xC2, 0xDE, "\x83\x64"}, {0xC3, 0xDE, "\x83\x66"}, {0xC4, 0xDE, "\x83\x68"},  // ヅデド
    {0xCA, 0xDE, "\x83\x6F"}, {0xCB, 0xDE, "\x83\x72"}, {0xCC, 0xDE, "\x83\x75"},  // バビブ
    {0xCD, 0xDE, "\x83\x78"}, {0xCE, 0xDE, "\x83\x7B"}, {0xB3, 0xDE, "\x83\x94"},  // ベボヴ
    {0xCA, 0xDF, "\x83\x70"}, {0xCB, 0xDF, "\x83\x73"}, {0xCC, 0xDF, "\x83\x76"},  // パピプ
    {0xCD, 0xDF, "\x83\x79"}, {0xCE, 0xDF, "\x83\x7C"},                            // ペポ
};

std::string_view FullWidthOf(unsigned char halfWidth) {
  return {kFullWidthOf[halfWidth - kFirstHalfWidth], 2};
}

}  // namespace

bool IsDBCSLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsHalfWidthKanaByte(unsigned char byte) { return byte >= kFirstHalfWidth && byte <= 0xDF; }

std::string MapToFullWidth(std::string_view piece) {
  std::string fullWidth;
  if (piece.size() == 2) {
    auto letter = static_cast<unsigned char>(piece[0]);
    auto mark = static_cast<unsigned char>(piece[1]);
    for (const CombinedPair& pair : kCombinedPairs) {
      if (pair.letter == letter && pair.mark == mark) return std::string(pair.fullWidth, 2);
    }
  }
  for (char byte : piece) {
    auto halfWidth = static_cast<unsigned char>(byte);
    if (IsHalfWidthKanaByte(halfWidth)) fullWidth += FullWidthOf(halfWidth);
  }
  return fullWidth;
}

// Katakana ァ (83 40) to ミ (83 7E) and ム (83 80) to ン (83 93), 83 7F being
// unused, map in order onto hiragana ぁ (82 9F) to ん (82 F1).
std::string MapToHiragana(std::string_view text) {
  std::string hiragana(text);
  size_t p = 0;
  while (p < hiragana.size()) {
    auto lead = static_cast<unsigned char>(hiragana[p]);
    if (!IsDBCSLeadByte(lead) || p + 1 == hiragana.size()) {
      ++p;
      continue;
    }
    auto trail = static_cast<unsigned char>(hiragana[p + 1]);
    if (lead == 0x83 && trail >= 0x40 && trail <= 0x93 && trail != 0x7F) {
      int letter = trail < 0x7F ? trail - 0x40 : trail - 0x41;
      hiragana[p] = static_cast<char>(0x82);
      hiragana[p + 1] = static_cast<char>(0x9F + letter);
    }
    p += 2;
  }
  return hiragana;
}
