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
                     "\x82\xA9&#x1F600;&#x1F600;\x82\xAB\x81\x60\x1A&#xE9;\r\n"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

TEST(Cp932Encoding, ReferenceIsNineBytesForAnEmoji) {
  EXPECT_EQ(Cp932FromUtf8("\xF0\x9F\x98\x80"), "&#x1F600;");
}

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

INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp932Decoding,
    testing::Values(DecodingCase{"Ascii", "Quillreel\x1A\x7F", u"Quillreel\x1A\x7F"},
                    DecodingCase{"Message", "\x83\x74\x83\x40\x83\x43\x83\x8B", u"ファイル"},
                    DecodingCase{"WaveDashIsWindowsForm", "\x81\x60", u"～"},
                    DecodingCase{"HalfWidth", "\xB6\xDD", u"ｶﾝ"},
                    DecodingCase{"LeadByteAtEnd", "a\x82", u"a\uFFFD"},
                    DecodingCase{"BadTrailByteKeepsAscii", "\x82 ", u"\uFFFD "},
                    DecodingCase{"UnassignedPair", "\x85\x40", u"\uFFFD"}),
    [](const testing::TestParamInfo<DecodingCase>& info) { return info.param.name; });

TEST(Cp932Decoding, Utf8RoundTripOfMessage) {
  EXPECT_EQ(Utf8FromCp932("'x' \x82\xCD"), "'x' \xE3\x81\xAF");
}

}  // namespace
