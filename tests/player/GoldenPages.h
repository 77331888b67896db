/*
 * Reads expected pages from disk byte for byte and decodes UTF-8 literals to code points, so tests
 * can count columns by character.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The recorder's golden pages, and their texts written as UTF-8 in the tests.

inline std::string ReadGolden(const std::string& name) {
  // Binary mode keeps line ends untranslated on every platform.
  std::ifstream in(std::string(QUILLREEL_GOLDEN_DIR) + "/" + name + ".expected.html",
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::u32string U32(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // The mask drops the lead byte's length bits: for か, E3 81 8B, 0xE3 & 0x0F gives 3, and two
    // six-bit steps make 0x304B.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = c << 6 | (utf8[i + k] & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}
