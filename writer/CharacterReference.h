#pragma once

#include <cstddef>
#include <string_view>

// The length of the character reference that text ends in, as the code page
// writes a character that CP932 lacks ("...&#x1F600;" => 9), or 0 when text
// ends otherwise. No byte of such a reference can be the second byte of a
// double-byte character, so the bytes are read as they stand.
size_t CharacterReferenceAtEnd(std::string_view text);
