/*
 * Checks the CP932 kana mappings and byte tests over whole byte ranges. The expected full-width
 * forms come from Unicode NFKC, by way of UTF-16 and back, so the mapping is compared with an
 * outside rule; literal byte pairs then pin single results.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"
#include "platform/StringMapping.h"
#include "tests/unit/Nfkc.h"

namespace {

// The compatibility composition of a half-width piece, as an independent
// account of what its full-width form must be.
std::string NfkcOfCp932(const std::string& cp932) {
  return Cp932FromUtf16(Nfkc(Utf16FromCp932(cp932)));
}

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(MapToFullWidth, EachHalfWidthByteGivesItsFullWidthCharacter) {
  for (int b = 0xA1; b <= 0xDD; ++b) {
    std::string fullWidth = MapToFullWidth(Byte(b));
    EXPECT_EQ(fullWidth, NfkcOfCp932(Byte(b))) << std::hex << b;
    EXPECT_EQ(fullWidth.size(), 2u) << std::hex << b;
  }
  // Alone, the marks are the spacing ゛ and ゜: the combining ones have no CP932 bytes.
  EXPECT_EQ(MapToFullWidth("\xDE"), "\x81\x4A");
  EXPECT_EQ(MapToFullWidth("\xDF"), "\x81\x4B");
}

TEST(MapToFullWidth, PairsCombineWhereCp932HasTheLetter) {
  int combined = 0;
  // The range takes in punctuation and the two marks themselves as first byte, so pairs that must
  // stay apart are tried too.
  for (int letter = 0xA1; letter <= 0xDF; ++letter) {
    for (int mark : {0xDE, 0xDF}) {
      std::string pair = Byte(letter) + Byte(mark);
      std::string composed = NfkcOfCp932(pair);
      // Two bytes are one double-byte character, so the pair composed; any other size means CP932
      // lacks the composed letter.
      bool oneLetter = composed.size() == 2;
      std::string expected =
          oneLetter ? composed : MapToFullWidth(Byte(letter)) + MapToFullWidth(Byte(mark));
      EXPECT_EQ(MapToFullWidth(pair), expected) << std::hex << letter << " " << mark;
      combined += oneLetter ? 1 : 0;
    }
  }
  // Twenty voiced letters of the ka, sa, ta and ha rows, five semi-voiced ones of the ha row, and
  // ヴ.
  EXPECT_EQ(combined, 26);
  EXPECT_EQ(MapToFullWidth("\xB3\xDE"), "\x83\x94");          // ｳﾞ => ヴ
  EXPECT_EQ(MapToFullWidth("\xB1\xDE"), "\x83\x41\x81\x4A");  // ｱﾞ => ア゛
}

TEST(MapToHiragana, TurnsEveryKatakanaLetterAndNothingElse) {
  std::string katakana;
  // 0x40 to 0x96 are 87 trail bytes; without 0x7F, which is no trail byte, 86 letters remain.
  for (int trail = 0x40; trail <= 0x96; ++trail) {
    if (trail != 0x7F) katakana += "\x83" + Byte(trail);
  }
  std::string hiragana = MapToHiragana(katakana);
  ASSERT_EQ(hiragana.size(), katakana.size());
  std::u16string letters = Utf16FromCp932(hiragana);
  ASSERT_EQ(letters.size(), 86u);
  for (size_t i = 0; i < 83; ++i) EXPECT_EQ(letters[i], u'\u3041' + i) << i;
  EXPECT_EQ(letters.substr(83), u"ヴヵヶ");
  EXPECT_EQ(MapToHiragana("\x81\x52\x81\x53\x81\x5B"), "\x81\x52\x81\x53\x81\x5B");  // ヽヾー
  EXPECT_EQ(MapToHiragana("abc\xB1\x8A\xBF"), "abc\xB1\x8A\xBF");
  // A lead byte with no trail byte after it passes through unchanged.
  EXPECT_EQ(MapToHiragana("a\x83"), "a\x83");
}

TEST(LeadByte, FollowsCp932) {
  for (int b = 0; b < 256; ++b) {
    bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsDBCSLeadByte(static_cast<unsigned char>(b)), lead) << b;
    EXPECT_EQ(IsHalfWidthKanaByte(static_cast<unsigned char>(b)), b >= 0xA1 && b <= 0xDF) << b;
  }
}

}  // namespace
