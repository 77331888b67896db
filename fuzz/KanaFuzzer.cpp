// The kana mapping against Unicode's own rules, read through the code page:
//  - a half-width piece (a kana byte, or one with the mark after it) becomes
//    the compatibility form of its characters, composed where CP932 has the
//    composed letter, the marks standing alone as ゛ and ゜;
//  - katakana ァ to ン become the hiragana 0x60 code points below them, and
//    every other byte stays, the length with it.

#include <unicode/unorm2.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/CodePage.h"
#include "platform/StringMapping.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::u16string Normalised(const UNormalizer2* form, std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  std::u16string out(text.size() * 4 + 8, u'\0');
  int32_t length = unorm2_normalize(
      form, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()),
      reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &status);
  Check(U_SUCCESS(status));
  out.resize(static_cast<size_t>(length));
  return out;
}

const UNormalizer2* Nfkc() {
  UErrorCode status = U_ZERO_ERROR;
  static const UNormalizer2* form = unorm2_getNFKCInstance(&status);
  Check(U_SUCCESS(status) && form != nullptr);
  return form;
}

// The combining sound marks have no CP932 bytes; their spacing forms have.
std::u16string WithSpacingMarks(std::u16string text) {
  for (char16_t& c : text) {
    if (c == u'\u3099') c = u'\u309B';
    if (c == u'\u309A') c = u'\u309C';
  }
  return text;
}

std::string ExpectedFullWidth(std::string_view piece) {
  if (piece.size() == 2) {
    std::u16string composed = Normalised(Nfkc(), Utf16FromCp932(piece));
    std::string bytes = Cp932FromUtf16(composed);
    if (composed.size() == 1 && bytes.size() == 2) return bytes;
    return ExpectedFullWidth(piece.substr(0, 1)) + ExpectedFullWidth(piece.substr(1));
  }
  return Cp932FromUtf16(WithSpacingMarks(Normalised(Nfkc(), Utf16FromCp932(piece))));
}

std::string ExpectedHiragana(std::string_view text) {
  std::string out;
  for (size_t p = 0; p < text.size();) {
    bool pair = IsDBCSLeadByte(static_cast<unsigned char>(text[p])) && p + 1 < text.size();
    std::string_view character = text.substr(p, pair ? 2 : 1);
    std::u16string read = Utf16FromCp932(character);
    if (pair && read.size() == 1 && read[0] >= u'\u30A1' && read[0] <= u'\u30F3') {
      out += Cp932FromUtf16(std::u16string(1, static_cast<char16_t>(read[0] - 0x60)));
    } else {
      out += character;
    }
    p += character.size();
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  Check(MapToHiragana(text) == ExpectedHiragana(text));

  // Pieces as the normalisation cuts them: a kana byte and a mark after it.
  for (size_t p = 0; p < size; ++p) {
    auto byte = static_cast<unsigned char>(data[p]);
    if (!IsHalfWidthKanaByte(byte)) continue;
    bool marked = p + 1 < size && (data[p + 1] == 0xDE || data[p + 1] == 0xDF);
    std::string_view piece = std::string_view(text).substr(p, marked ? 2 : 1);
    Check(MapToFullWidth(piece) == ExpectedFullWidth(piece));
    p += piece.size() - 1;
  }
  return 0;
}
