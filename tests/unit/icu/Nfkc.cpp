/*
 * Normalizes UTF-16 text to NFKC through ICU, as a reference for the mapping tests; the result
 * must fit eight code units, or the status check fails.
 */
#include "tests/unit/Nfkc.h"

#include <gtest/gtest.h>
#include <unicode/unorm2.h>

std::u16string Nfkc(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
  char16_t out[8];
  int32_t length = unorm2_normalize(nfkc, reinterpret_cast<const UChar*>(text.data()),
                                    static_cast<int32_t>(text.size()),
                                    reinterpret_cast<UChar*>(out), 8, &status);
  EXPECT_TRUE(U_SUCCESS(status));
  return std::u16string(out, static_cast<size_t>(length));
}
