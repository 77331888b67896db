// The code page's conversions: UTF-16 from the input, and CP932 bytes from it.
//  - each character is written as its own bytes, one or two, or as
//    "&#x<code point>;" when CP932 lacks it, and the replay's rule finds
//    exactly that reference at the end of the text;
//  - a text read back from its bytes is written as the same bytes again;
//  - bytes read as text and written again read as the same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/CodePage.h"
#include "writer/CharacterReference.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string ReferenceOf(uint32_t codePoint) {
  char reference[16];
  std::snprintf(reference, sizeof reference, "&#x%X;", codePoint);
  return reference;
}

// The code points of text, a lone surrogate standing for itself.
template <typename Each>
void ForEachCodePoint(std::u16string_view text, Each&& each) {
  for (size_t i = 0; i < text.size();) {
    uint32_t unit = text[i];
    bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF;
    uint32_t codePoint = pair ? 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00) : unit;
    size_t units = pair ? 2 : 1;
    each(text.substr(i, units), codePoint);
    i += units;
  }
}

void CheckEachCharacter(std::u16string_view text) {
  std::string written;
  ForEachCodePoint(text, [&](std::u16string_view character, uint32_t codePoint) {
    std::string bytes = Cp932FromUtf16(character);
    bool asReference = bytes == ReferenceOf(codePoint);
    Check(asReference || bytes.size() == 1 || bytes.size() == 2);
    written += bytes;
    size_t found = CharacterReferenceAtEnd(written);
    if (asReference) {
      Check(found == bytes.size());
    } else if (bytes != ";") {
      Check(found == 0);
    }
  });
  Check(Cp932FromUtf16(text) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  CheckEachCharacter(text);

  std::string bytes = Cp932FromUtf16(text);
  Check(Cp932FromUtf16(Utf16FromCp932(bytes)) == bytes);

  std::string raw(reinterpret_cast<const char*>(data), size);
  std::u16string read = Utf16FromCp932(raw);
  Check(Utf16FromCp932(Cp932FromUtf16(read)) == read || read.find(u'\uFFFD') != read.npos);
  Check(Cp932FromUtf8(Utf8FromCp932(bytes)) == bytes);
  return 0;
}
