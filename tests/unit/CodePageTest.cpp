/*
 * Checks the CP932 conversions against expected bytes and characters, through tables of cases that
 * each feed one TEST_P body, and through a count over the whole table. Encoding and decoding have
 * cases of their own because the table is not one to one: two characters can share bytes, and two
 * codes can read as one character. Text without bytes becomes a hexadecimal reference, in a
 * reading 81 AC, and bytes without a character become U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"

namespace {

struct EncodingCase {
  const char* name;
  std::u16string text;
  std::string bytes;
};

void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

class Cp932Encoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(Cp932Encoding, GivesWindowsBytes) {
  EXPECT_EQ(Cp932FromUtf16(GetParam().text), GetParam().bytes);
}

// The LoneSurrogate literal is split because an unbroken \xD800b would take the b as another hex
// digit. 〜 and ～ share the bytes 81 60, so the JIS forms can be checked in this direction only.
INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932Encoding,
    testing::Values(
        EncodingCase{"Empty", u"", ""}, EncodingCase{"Ascii", u"a<&>\\~", "a<&>\\~"},
        EncodingCase{"ControlCodesAreTheirOwnBytes", u"\x1A\x1C\x7F\t\n", "\x1A\x1C\x7F\t\n"},
        EncodingCase{"Kana", u"かんじ", "\x82\xA9\x82\xF1\x82\xB6"},
        EncodingCase{"Kanji", u"漢字", "\x8A\xBF\x8E\x9A"},
        EncodingCase{"HalfWidthKatakana", u"ｶﾞｯｺｳ", "\xB6\xDE\xAF\xBA\xB3"},
        EncodingCase{"Codes", u"㊧㊤㊦←", "\x87\x88\x87\x85\x87\x87\x81\xA9"},
        EncodingCase{"NecAndIbmExtensions", u"①Ⅰ髙", "\x87\x40\x87\x54\xFB\xFC"},
        EncodingCase{"JisFormsMapLikeWindowsForms", u"〜‖−—¢£¬",
                     "\x81\x60\x81\x61\x81\x7C\x81\x5C\x81\x91\x81\x92\x81\xCA"},
        EncodingCase{"WindowsForms", u"～∥－―￠￡￢",
                     "\x81\x60\x81\x61\x81\x7C\x81\x5C\x81\x91\x81\x92\x81\xCA"},
        EncodingCase{"UnmappableBecomeReferences", u"a😀𠮷é", "a&#x1F600;&#x20BB7;&#xE9;"},
        EncodingCase{"DefaultIgnorableIsKept", u"a\u200Bb\uFEFF", "a&#x200B;b&#xFEFF;"},
        EncodingCase{"LoneSurrogate",
                     u"a\xD800"
                     u"b",
                     "a&#xD800;b"},
        EncodingCase{"MixedRuns", u"か😀😀き〜\x1Aé\r\n",
                     "\x82\xA9&#x1F600;&#x1F600;\x82\xAB\x81\x60\x1A&#xE9;\r\n"},
        // ICU's table writes U+F86F as 87 82, the bytes of №; Windows' has none.
        EncodingCase{"NoBytesForF86F", u"\uF86F", "&#xF86F;"},
        // Windows would write ¥ as "\" and é as "e" if it were let to guess.
        EncodingCase{"NoBestGuess", u"¥é", "&#xA5;&#xE9;"},
        EncodingCase{"PastTheUserDefinedArea", u"\uE758", "&#xE758;"},
        EncodingCase{"IbmExtensionsTakeTheirIbmBytes", u"纊≒", "\xFA\x5C\x81\xE0"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

TEST(Cp932Encoding, ReferenceIsNineBytesForAnEmoji) {
  EXPECT_EQ(Cp932FromUtf8("\xF0\x9F\x98\x80"), "&#x1F600;");
}

// References outgrow two bytes a character many times over.
TEST(Cp932Encoding, LongRunsOfReferences) {
  std::u16string text = u"か";
  std::string bytes = "\x82\xA9";
  // Of the 300 turns 100 add an emoji of nine bytes and 200 an é of six, 2100 bytes in all; with
  // the kana at both ends 402 UTF-16 units become 2104 bytes.
  for (int i = 0; i < 300; ++i) {
    text += i % 3 == 0 ? u"😀" : u"é";
    bytes += i % 3 == 0 ? "&#x1F600;" : "&#xE9;";
  }
  text += u"き";
  bytes += "\x82\xAB";
  EXPECT_EQ(Cp932FromUtf16(text), bytes);
}

class Cp932Reading : public testing::TestWithParam<EncodingCase> {};

// The replay types a reading two bytes a frame: every character is two bytes.
TEST_P(Cp932Reading, HoldsNoReference) {
  EXPECT_EQ(Cp932ReadingFromUtf16(GetParam().text), GetParam().bytes);
}

// A character without CP932 bytes becomes a single 81 AC, even the emoji with its two UTF-16
// units. ぁ keeps its own 82 9F, while ゔ, which CP932 lacks, takes the 83 94 of ヴ.
INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932Reading,
    testing::Values(EncodingCase{"KanaAsAnyText", u"かんじ", "\x82\xA9\x82\xF1\x82\xB6"},
                    EncodingCase{"HalfWidthKatakanaStays", u"ｶﾞｯｺｳ", "\xB6\xDE\xAF\xBA\xB3"},
                    // ゔ ゕ ゖ as ヴ ヵ ヶ; their katakana are CP932's own.
                    EncodingCase{"HiraganaCp932HasOnlyAsKatakana", u"ゔぁゕゖ",
                                 "\x83\x94\x82\x9F\x83\x95\x83\x96"},
                    EncodingCase{"KatakanaStay", u"ヴヵヶ", "\x83\x94\x83\x95\x83\x96"},
                    EncodingCase{"OtherCharactersAsGeta", u"剝é😀か",
                                 "\x81\xAC\x81\xAC\x81\xAC\x82\xA9"},
                    EncodingCase{"LoneSurrogateAsGeta",
                                 u"a\xDC00"
                                 u"b",
                                 "a\x81\xAC"
                                 "b"},
                    EncodingCase{"JisFormsMapLikeWindowsForms", u"〜", "\x81\x60"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

struct DecodingCase {
  const char* name;
  std::string bytes;
  std::u16string text;
};

void PrintTo(const DecodingCase& c, std::ostream* out) { *out << c.name; }

class Cp932Decoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(Cp932Decoding, GivesUnicode) {
  EXPECT_EQ(Utf16FromCp932(GetParam().bytes), GetParam().text);
}

// The byte after a lead byte decides how much is lost. 85 40 is a well-formed pair without a
// character and becomes one U+FFFD, while a byte that cannot be a trail byte is read again by
// itself: 82 20 gives U+FFFD and a space, 81 FD gives U+FFFD and U+F8F1.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp932Decoding,
    testing::Values(DecodingCase{"Ascii", "Quillreel\x1A\x7F", u"Quillreel\x1A\x7F"},
                    DecodingCase{"Message", "\x83\x74\x83\x40\x83\x43\x83\x8B", u"ファイル"},
                    DecodingCase{"WaveDashIsWindowsForm", "\x81\x60", u"～"},
                    DecodingCase{"HalfWidth", "\xB6\xDD", u"ｶﾝ"},
                    DecodingCase{"LeadByteAtEnd", "a\x82", u"a\uFFFD"},
                    DecodingCase{"BadTrailByteKeepsAscii", "\x82 ", u"\uFFFD "},
                    DecodingCase{"UnassignedPair", "\x85\x40", u"\uFFFD"},
                    DecodingCase{"TrailByteOutOfRange", "\x81\xFD\x81\x7F",
                                 u"\uFFFD\uF8F1\uFFFD\x7F"},
                    DecodingCase{"NecSelectedDuplicatesReadAsTheOriginals",
                                 "\xED\x40\xEE\xF9\x87\x90", u"纊￢≒"}),
    [](const testing::TestParamInfo<DecodingCase>& info) { return info.param.name; });

// Characters and bytes that stand for each other both ways in Windows' table
// (WideCharToMultiByte and MultiByteToWideChar of 932 under Wine 8), where
// ICU's table differs or the backends could.
struct BothWaysCase {
  const char* name;
  std::u16string text;
  std::string bytes;
};

void PrintTo(const BothWaysCase& c, std::ostream* out) { *out << c.name; }

class Cp932BothWays : public testing::TestWithParam<BothWaysCase> {};

TEST_P(Cp932BothWays, EncodesAndDecodes) {
  EXPECT_EQ(Cp932FromUtf16(GetParam().text), GetParam().bytes);
  EXPECT_EQ(Utf16FromCp932(GetParam().bytes), GetParam().text);
}

// The user-defined area ends at U+E757: the lead bytes F0 to F9 with 188 trail bytes each give
// 1880 codes, 0x758, counted from U+E000.
INSTANTIATE_TEST_SUITE_P(
    Windows, Cp932BothWays,
    testing::Values(BothWaysCase{"SingleBytesIcuLacks", u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3",
                                 "\x80\xA0\xFD\xFE\xFF"},
                    BothWaysCase{"HalfWidthEnds", u"｡ﾟ", "\xA1\xDF"},
                    BothWaysCase{"NecRowThirteen", u"№∵Ⅰ", "\x87\x82\x81\xE6\x87\x54"},
                    BothWaysCase{"UserDefinedArea", u"\uE000\uE757", "\xF0\x40\xF9\xFC"}),
    [](const testing::TestParamInfo<BothWaysCase>& info) { return info.param.name; });

// Every character of the BMP and every double-byte code: as many have bytes,
// and read as characters, as in Windows' table under Wine 8, the seven JIS
// forms counted among the characters and ASCII among the single bytes.
TEST(Cp932Table, HoldsAsManyCharactersAsWindows) {
  int singleBytes = 0, doubleBytes = 0;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::u16string text(1, static_cast<char16_t>(c));
    // The shortest possible reference, &#x with one digit and a semicolon, has five bytes, so the
    // lengths 1 and 2 count real CP932 codes alone.
    size_t length = Cp932FromUtf16(text).size();
    singleBytes += length == 1 ? 1 : 0;
    doubleBytes += length == 2 ? 1 : 0;
  }
  // 128 ASCII codes, 63 half-width forms from A1 to DF and the five single bytes 80, A0, FD, FE
  // and FF make 196.
  EXPECT_EQ(singleBytes, 196);
  EXPECT_EQ(doubleBytes, 9213);

  int assignedCodes = 0;
  for (int lead : {0x81, 0xE0}) {
    // The loop moves lead itself and works out its bound anew each turn: 81 to 9F, then E0 to FC.
    // The bytes between are single-byte codes.
    for (; lead <= (lead < 0xE0 ? 0x9F : 0xFC); ++lead) {
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        // 81 7F reads as two characters, U+FFFD and U+007F, which is not equal to a lone U+FFFD,
        // so it would be counted as assigned.
        if (trail == 0x7F) continue;
        std::string code{static_cast<char>(lead), static_cast<char>(trail)};
        assignedCodes += Utf16FromCp932(code) != u"\uFFFD" ? 1 : 0;
      }
    }
  }
  // Without the seven JIS forms 9206 characters are left, so 398 of the codes are second codes of
  // a character.
  EXPECT_EQ(assignedCodes, 9604);
}

TEST(Cp932Decoding, Utf8RoundTripOfMessage) {
  EXPECT_EQ(Utf8FromCp932("'x' \x82\xCD"), "'x' \xE3\x81\xAF");
}

}  // namespace
