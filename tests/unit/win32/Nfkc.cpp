/*
 * Normalizes UTF-16 text to NFKC through the Windows API; a length of zero or less fails the test
 * and yields an empty string.
 */
#include "tests/unit/Nfkc.h"

#include <gtest/gtest.h>
#include <windows.h>

std::u16string Nfkc(const std::u16string& text) {
  wchar_t out[8];
  int length = NormalizeString(NormalizationKC, reinterpret_cast<const wchar_t*>(text.data()),
                               static_cast<int>(text.size()), out, 8);
  EXPECT_GT(length, 0) << GetLastError();
  return std::u16string(reinterpret_cast<const char16_t*>(out),
                        static_cast<size_t>(length > 0 ? length : 0));
}
