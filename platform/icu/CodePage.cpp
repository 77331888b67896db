/*
 * Converts between UTF-16 and CP932 through ICU's windows-932 table, with five single bytes laid
 * over it in both directions. The two single-character lookups try those five pairs first and ask
 * the converter for the rest; what it cannot map comes back as the untouched Cp932Code or as
 * nullopt. The UTF-8 functions change only the Unicode form here and leave the CP932 step to
 * Cp932FromUtf16 and Utf16FromCp932.
 */
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/CodePage.h"
#include "platform/common/Cp932Table.h"

namespace {

// Five single bytes that Windows' table reads as characters and ICU's does
// not: 80 is U+0080, and A0, FD, FE, FF are U+F8F0 to U+F8F3.
constexpr char16_t kWindowsSingleBytes[][2] = {
    {0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'}, {0xFF, u'\uF8F3'}};

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Stops at the first character the table lacks, with neither a substitute nor
// a fallback: the rules around the table decide what such a character becomes.
Converter OpenConverter() {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open("windows-932", &status));
  if (U_FAILURE(status)) throw std::runtime_error("CP932 converter unavailable");
  ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  // ICU calls return at once when status already holds a failure, so one check covers both
  // callbacks.
  if (U_FAILURE(status)) throw std::runtime_error("CP932 converter unavailable");
  return converter;
}

// A converter keeps state while it works and must not be shared between threads, so each thread
// opens its own at first use and owns it until it ends.
UConverter* TheConverter() {
  thread_local Converter converter = OpenConverter();
  return converter.get();
}

}  // namespace

Cp932Code SystemCp932Of(char16_t character) {
  Cp932Code code;
  for (const auto& [byte, windowsCharacter] : kWindowsSingleBytes) {
    if (character == windowsCharacter) {
      code.length = 1;
      code.bytes[0] = static_cast<char>(byte);
      return code;
    }
  }
  char bytes[4];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = ucnv_fromUChars(TheConverter(), bytes, sizeof bytes,
                                   reinterpret_cast<const UChar*>(&character), 1, &status);
  // Half of a surrogate pair fails here.
  if (U_FAILURE(status) || length < 1 || length > 2) return code;
  code.length = length;
  code.bytes[0] = bytes[0];
  // For a one-byte code this copies the NUL that ICU writes after its output: u'A' gives 41 00.
  code.bytes[1] = bytes[1];
  return code;
}

std::optional<char16_t> SystemCharacterOf(std::string_view code) {
  if (code.size() == 1) {
    for (const auto& [byte, windowsCharacter] : kWindowsSingleBytes) {
      // Without the cast, 0x80 in a signed char would be -128 and match nothing.
      if (static_cast<unsigned char>(code[0]) == byte) return windowsCharacter;
    }
  }
  UChar characters[4];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = ucnv_toUChars(TheConverter(), characters, 4, code.data(),
                                 static_cast<int32_t>(code.size()), &status);
  // An empty code gives length 0, "AB" gives 2, and a lead byte alone fails.
  if (U_FAILURE(status) || length != 1) return std::nullopt;
  return static_cast<char16_t>(characters[0]);
}

std::string Cp932FromUtf8(std::string_view text) {
  // UTF-8 never yields more UTF-16 units than it has bytes: あ takes 3 bytes and 1 unit, four bytes
  // make 2 units.
  std::u16string utf16(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()),
                       &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                       &status);
  utf16.resize(static_cast<size_t>(length));
  return Cp932FromUtf16(utf16);
}

std::string Utf8FromCp932(std::string_view bytes) {
  std::u16string utf16 = Utf16FromCp932(bytes);
  // A unit needs at most 3 bytes; a surrogate pair needs 4 of its 6.
  std::string utf8(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length,
                     reinterpret_cast<const UChar*>(utf16.data()),
                     static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
  utf8.resize(static_cast<size_t>(length));
  return utf8;
}
