/*
 * Turns text into a signed 32-bit number: ParseInteger passes the blanks and one sign, picks the
 * base from the prefix, and hands the rest to one of two digit readers, which must use it up to
 * the end. A failure comes back as an empty optional, which StrToInt turns into an exception.
 */
#include "writer/ReadNumber.h"

#include "platform/SysUtils.h"

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<int32_t> ParseHexadecimal(const std::string& text, size_t p) {
  if (p == text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; p < text.size(); ++p) {
    int digit = HexDigitValue(text[p]);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(digit);
    // Checked after each digit, so value fits 32 bits before the next multiplication and cannot
    // wrap, however long the text.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ParseDecimal(const std::string& text, size_t p, bool negative) {
  if (p == text.size()) return std::nullopt;
  // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
  const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : INT32_MAX;
  int64_t value = 0;
  for (; p < text.size(); ++p) {
    if (text[p] < '0' || text[p] > '9') return std::nullopt;
    value = value * 10 + (text[p] - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<int32_t> ParseInteger(const std::string& text) {
  size_t p = text.find_first_not_of(' ');
  if (p == std::string::npos) return std::nullopt;
  bool negative = text[p] == '-';
  if (text[p] == '+' || text[p] == '-') ++p;
  if (p < text.size() && (text[p] == '$' || text[p] == 'x' || text[p] == 'X')) {
    return ParseHexadecimal(text, p + 1);
  }
  if (p + 1 < text.size() && text[p] == '0' && (text[p + 1] == 'x' || text[p + 1] == 'X')) {
    return ParseHexadecimal(text, p + 2);
  }
  // A sign with nothing after it leaves p at the end, which ParseDecimal rejects.
  return ParseDecimal(text, p, negative);
}

int32_t StrToInt(const std::string& text) {
  std::optional<int32_t> value = ParseInteger(text);
  // "'%s' は整数ではありません"
  if (!value) {
    throw EConvertError("'" + text +
                        "\x27\x20\x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC"
                        "\x82\xB9\x82\xF1");
  }
  return *value;
}
