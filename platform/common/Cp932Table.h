#pragma once

#include <optional>
#include <string_view>

// The seam between the code page's rules, which every backend shares, and the
// system's table of CP932, which each backend reads in its own way. The rules
// ask the table only about one character at a time, and never about ASCII or
// surrogates: ASCII is always its own bytes, surrogates are never CP932.

// Up to two bytes; a length of 0 when the table has no bytes for a character.
struct Cp932Code {
  int length = 0;
  char bytes[2] = {};
  std::string_view View() const { return {bytes, static_cast<size_t>(length)}; }
};

// The table's bytes for a character above U+007F, surrogates excluded.
Cp932Code SystemCp932Of(char16_t character);
// The table's character for a single byte above 7F that leads no pair, or for
// a lead byte and a trail byte; nothing when the code is unassigned.
std::optional<char16_t> SystemCharacterOf(std::string_view code);
