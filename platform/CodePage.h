#pragma once

#include <string>
#include <string_view>

// Conversion between the toolkit's Unicode and the program's CP932 bytes.
//
// Encoding never loses a character: one that CP932 cannot hold becomes a
// hexadecimal HTML character reference (U+1F600 => "&#x1F600;"), so a saved
// page still shows it. Decoding turns bytes that are not CP932 into U+FFFD.
// Both directions follow Windows' own table of CP932 on every system.

std::string Cp932FromUtf16(std::u16string_view text);
// A reading as the replay types it, two bytes a character, so never with a
// reference: the hiragana ゔ, ゕ and ゖ, which CP932 has only as katakana,
// become ヴ, ヵ and ヶ, and any other character it lacks becomes the geta
// mark 〓 (a surrogate pair one 〓).
std::string Cp932ReadingFromUtf16(std::u16string_view reading);
std::u16string Utf16FromCp932(std::string_view bytes);

std::string Cp932FromUtf8(std::string_view text);
std::string Utf8FromCp932(std::string_view bytes);
