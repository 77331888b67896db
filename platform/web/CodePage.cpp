#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/CodePage.h"
#include "platform/StringMapping.h"
#include "platform/common/Cp932Table.h"

// The browser's own table of Shift_JIS: what its TextDecoder makes of a code
// is what a reader of the page sees in that browser.

namespace {

// The characters of one code of one or two bytes into out: as many UTF-16
// units as the decoder gives, at most two; U+FFFD where it reads none.
// clang-format off
EM_JS(int, BrowserShiftJisDecode, (const char* bytes, int length, char16_t* out), {
  if (!Module.shiftJisDecoder) Module.shiftJisDecoder = new TextDecoder("shift_jis");
  const text = Module.shiftJisDecoder.decode(HEAPU8.slice(bytes, bytes + length));
  const units = Math.min(text.length, 2);
  for (let i = 0; i < units; ++i) HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
  return units;
});

// UTF-16 and UTF-8 through the browser's own converters: a lone surrogate
// becomes U+FFFD, as ICU's substitution makes it on the desktop.
EM_JS(int, BrowserUtf8Length, (const char16_t* text, int units), {
  Module.utf8Pending = new TextEncoder().encode(
      new TextDecoder("utf-16le").decode(HEAPU8.slice(text, text + units * 2)));
  return Module.utf8Pending.length;
});
EM_JS(void, BrowserTakeUtf8, (char* out), {
  HEAPU8.set(Module.utf8Pending, out);
  Module.utf8Pending = null;
});
EM_JS(int, BrowserUtf16Length, (const char* text, int bytes), {
  Module.utf16Pending = new TextDecoder("utf-8").decode(HEAPU8.slice(text, text + bytes));
  return Module.utf16Pending.length;
});
EM_JS(void, BrowserTakeUtf16, (char16_t* out), {
  const text = Module.utf16Pending;
  for (let i = 0; i < text.length; ++i) HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
  Module.utf16Pending = null;
});
// clang-format on

std::optional<char16_t> DecodedCharacter(std::string_view code) {
  char16_t units[2];
  int length = BrowserShiftJisDecode(code.data(), static_cast<int>(code.size()), units);
  if (length != 1 || units[0] == u'\uFFFD') return std::nullopt;
  return units[0];
}

// The decoder read backwards, as the browser's own encoder picks among codes
// that mean one character: the lowest code, but never one of the duplicates
// in rows ED and EE, which only a decoder meets.
class EncodingTable {
 public:
  EncodingTable() {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      if (IsDBCSLeadByte(static_cast<unsigned char>(byte))) {
        if (byte == 0xED || byte == 0xEE) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
          const char pair[2] = {static_cast<char>(byte), static_cast<char>(trail)};
          Keep(DecodedCharacter({pair, 2}), pair, 2);
        }
      } else {
        const char single = static_cast<char>(byte);
        Keep(DecodedCharacter({&single, 1}), &single, 1);
      }
    }
  }
  Cp932Code Of(char16_t character) const { return codes_[character]; }

 private:
  void Keep(std::optional<char16_t> character, const char* bytes, int length) {
    if (!character || codes_[*character].length != 0) return;
    Cp932Code& code = codes_[*character];
    code.length = length;
    code.bytes[0] = bytes[0];
    if (length == 2) code.bytes[1] = bytes[1];
  }

  std::array<Cp932Code, 0x10000> codes_ = {};
};

}  // namespace

Cp932Code SystemCp932Of(char16_t character) {
  static const EncodingTable table;
  return table.Of(character);
}

std::optional<char16_t> SystemCharacterOf(std::string_view code) { return DecodedCharacter(code); }

std::string Cp932FromUtf8(std::string_view text) {
  std::u16string utf16(
      static_cast<size_t>(BrowserUtf16Length(text.data(), static_cast<int>(text.size()))), u'\0');
  BrowserTakeUtf16(utf16.data());
  return Cp932FromUtf16(utf16);
}

std::string Utf8FromCp932(std::string_view bytes) {
  std::u16string utf16 = Utf16FromCp932(bytes);
  std::string utf8(
      static_cast<size_t>(BrowserUtf8Length(utf16.data(), static_cast<int>(utf16.size()))), '\0');
  BrowserTakeUtf8(utf8.data());
  return utf8;
}
