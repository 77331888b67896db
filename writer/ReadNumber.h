#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The one rule for reading Loop, Lines and the log's codes: blanks (0x20) at
// the start, one sign, then decimal digits in the signed 32-bit range, or
// after "$", "x", "X", "0x" or "0X" hexadecimal digits that fit 32 bits, read
// as a signed pattern on which a sign has no effect. Nothing may follow:
// " 5" => 5, "$A" => 10, "-0xFFFFFFFF" => -1, "5 " and "５" => nothing.
std::optional<int32_t> ParseInteger(const std::string& text);

// ParseInteger, raising "'%s' は整数ではありません" for a text it rejects.
int32_t StrToInt(const std::string& text);
