#pragma once

#include <string>

// Unicode's compatibility composition of a text, from a library that knows
// nothing of CP932.
std::u16string Nfkc(const std::u16string& text);
