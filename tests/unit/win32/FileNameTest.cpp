/*
 * Converts file names between wide strings and bytes in both directions, where the bytes are UTF-8
 * that also admits unpaired surrogates, so that no wide name is lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/FileName.h"

namespace {

struct NameCase {
  const char* name;
  std::wstring wide;
  std::string bytes;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class FileNameBothWays : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameBothWays, ComesBackWhole) {
  EXPECT_EQ(FileNameFromWide(GetParam().wide), GetParam().bytes);
  EXPECT_EQ(WideFromFileName(GetParam().bytes), GetParam().wide);
}

// The last case puts the low surrogate before the high one, since the other order would form a
// pair; each gets three bytes of its own.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameBothWays,
    testing::Values(NameCase{"Ascii", L"C:\\page.html", "C:\\page.html"},
                    NameCase{"Kanji", L"\u6F22\u5B57", "\xE6\xBC\xA2\xE5\xAD\x97"},
                    NameCase{"SurrogatePair", L"\U0001F600", "\xF0\x9F\x98\x80"},
                    NameCase{"UnpairedSurrogates", std::wstring{L'a', 0xDC00, 0xD800},
                             "a\xED\xB0\x80\xED\xA0\x80"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// In turn: a stray continuation byte, a cut-off sequence, an overlong zero, a value above
// U+10FFFF, and a byte UTF-8 never uses.
TEST(FileName, RefusesBytesThatAreNoName) {
  for (const char* bytes : {"\x80", "a\xE6\xBC", "\xC0\x80", "\xF4\x90\x80\x80", "\xFF"})
    EXPECT_EQ(WideFromFileName(bytes), std::nullopt) << testing::PrintToString(bytes);
}

}  // namespace
