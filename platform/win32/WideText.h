#pragma once

#include <string>
#include <string_view>

#include "platform/CodePage.h"

// The program's CP932 bytes and the system's UTF-16, converted at the seam by
// the program's own code-page rules, whatever the system's code page is.

inline std::wstring WideFromCp932(std::string_view bytes) {
  std::u16string text = Utf16FromCp932(bytes);
  return std::wstring(text.begin(), text.end());
}

inline std::string Cp932FromWide(std::wstring_view text) {
  return Cp932FromUtf16(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

inline std::u16string_view Utf16Of(std::wstring_view text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
