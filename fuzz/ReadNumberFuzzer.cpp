// The number reader against a reference that reads the same rule by other
// means: digits compared as text with the limits, values built in 64 bits.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "writer/ReadNumber.h"

namespace {

// False for an empty text, so a bare sign or a bare prefix such as "0x" is refused.
bool AllOf(const std::string& text, bool (*digit)(char)) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!digit(c)) return false;
  }
  return true;
}

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string WithoutLeadingZeros(const std::string& digits) {
  size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// Digit texts of equal length compare as their numbers do.
bool AtMost(const std::string& digits, const std::string& limit) {
  // Holds only without leading zeros, where fewer digits mean a smaller number: "999" passes by
  // its length, "2147483648" fails against "2147483647" by its last digit.
  return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

std::optional<int32_t> Reference(const std::string& text) {
  size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  std::string rest = text.substr(p);
  for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
    std::string start(prefix);
    if (rest.compare(0, start.size(), start) != 0) continue;
    std::string digits = rest.substr(start.size());
    if (!AllOf(digits, IsHex)) return std::nullopt;
    std::string value = WithoutLeadingZeros(digits);
    // Eight hex digits fill 32 bits. Values above 7FFFFFFF turn negative in the cast: "$FFFFFFFF"
    // gives -1.
    if (value.size() > 8) return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(std::stoul(value, nullptr, 16)));
  }
  if (!AllOf(rest, IsDecimal)) return std::nullopt;
  std::string value = WithoutLeadingZeros(rest);
  // The negative side reaches one further, and 64 bits hold 2147483648 until its sign is applied.
  // Checking the text first also keeps stoll from throwing on long input.
  if (!AtMost(value, negative ? "2147483648" : "2147483647")) return std::nullopt;
  int64_t magnitude = std::stoll(value);
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // An empty optional differs from every number, so accepting a text that the reference refuses
  // aborts just as a wrong value does.
  if (ParseInteger(text) != Reference(text)) std::abort();
  return 0;
}
