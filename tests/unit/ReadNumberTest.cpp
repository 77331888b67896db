/*
 * Checks how text becomes a 32-bit integer, in decimal or hexadecimal. A table drives
 * ParseInteger, which gives the value or nothing, and a separate test checks that StrToInt reports
 * a rejected text by an exception quoting it. Blanks, a sign and a hexadecimal prefix may precede
 * the digits, but nothing may follow them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/SysUtils.h"
#include "writer/ReadNumber.h"

namespace {

struct NumberCase {
  const char* name;
  std::string text;
  // Empty for a rejected text, which keeps rejection apart from a valid 0.
  std::optional<int32_t> value;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class ReadNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumber, FollowsTheOneRule) {
  EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

// Decimal limits follow the signed range, while hexadecimal may fill all 32 bits: $FFFFFFFF is -1.
// Its width is judged without leading zeros, so the nine digits of $000000001 fit and $100000000
// does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumber,
    testing::Values(
        NumberCase{"Decimal", "10", 10}, NumberCase{"Zero", "0", 0},
        NumberCase{"LeadingBlanks", "  5", 5}, NumberCase{"Plus", "+7", 7},
        NumberCase{"Minus", "-3", -3}, NumberCase{"LeadingZeros", "007", 7},
        NumberCase{"Largest", "2147483647", INT32_MAX},
        NumberCase{"Smallest", "-2147483648", INT32_MIN},
        NumberCase{"TooLarge", "2147483648", std::nullopt},
        NumberCase{"TooSmall", "-2147483649", std::nullopt}, NumberCase{"Dollar", "$A", 10},
        NumberCase{"LowerX", "xff", 255}, NumberCase{"UpperX", "X1f", 31},
        NumberCase{"ZeroX", "0x10", 16}, NumberCase{"ZeroUpperX", "0X10", 16},
        NumberCase{"HexIsASignedPattern", "$FFFFFFFF", -1},
        NumberCase{"SignHasNoEffectOnHex", "-$A", 10},
        NumberCase{"HexTooWide", "$100000000", std::nullopt},
        NumberCase{"HexLeadingZerosFit", "$000000001", 1},
        NumberCase{"PrefixAlone", "0x", std::nullopt}, NumberCase{"DollarAlone", "$", std::nullopt},
        NumberCase{"Empty", "", std::nullopt}, NumberCase{"Blanks", "   ", std::nullopt},
        NumberCase{"TrailingBlank", "5 ", std::nullopt},
        NumberCase{"BlankAfterSign", "- 5", std::nullopt}, NumberCase{"Tab", "\t5", std::nullopt},
        NumberCase{"Letter", "5a", std::nullopt}, NumberCase{"SignAlone", "-", std::nullopt},
        NumberCase{"TwoSigns", "+-5", std::nullopt},
        NumberCase{"FullWidthDigit", "\x82\x54", std::nullopt},
        NumberCase{"DecimalPoint", "1.5", std::nullopt}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST(ReadNumber, RejectionNamesTheText) {
  try {
    StrToInt("5 ");
    // Reached only if nothing was thrown; without it an accepted text would pass the test.
    FAIL() << "accepted";
  } catch (const EConvertError& error) {
    // "'5 ' は整数ではありません"
    EXPECT_EQ(
        error.Message(),
        "'5 ' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1");
  }
}

}  // namespace
