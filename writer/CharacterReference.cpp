#include "writer/CharacterReference.h"

namespace {
constexpr std::string_view kOpening = "&#x";
// U+10FFFF, the last code point, has six hexadecimal digits.
constexpr size_t kMostDigits = 6;

bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
}  // namespace

// "&#x" + the code point in upper-case hexadecimal without leading zeros + ";".
size_t CharacterReferenceAtEnd(std::string_view text) {
  if (text.empty() || text.back() != ';') return 0;
  size_t digitsEnd = text.size() - 1;
  size_t digitsBegin = digitsEnd;
  while (digitsBegin > 0 && digitsEnd - digitsBegin < kMostDigits &&
         IsUpperHexDigit(text[digitsBegin - 1])) {
    --digitsBegin;
  }
  size_t digits = digitsEnd - digitsBegin;
  if (digits == 0 || text[digitsBegin] == '0') return 0;
  if (digits == kMostDigits && text.substr(digitsBegin, 2) != "10") return 0;
  if (digitsBegin < kOpening.size() ||
      text.substr(digitsBegin - kOpening.size(), kOpening.size()) != kOpening) {
    return 0;
  }
  return kOpening.size() + digits + 1;
}
