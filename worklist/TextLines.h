#pragma once

#include <cstdint>
#include <string_view>

// The work list's line rules read over a whole text, as the entry memo's is:
// "a\r\n" counts 1 line, "a\r\nb" 2, "" 0; a line outside them reads as "".
int32_t CountLines(std::string_view text);
std::string_view LineAt(std::string_view text, int32_t index);
