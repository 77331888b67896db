#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/CodePage.h"
#include "platform/common/Cp932Table.h"

namespace {

constexpr UINT kCp932 = 932;

// Windows before Vista could be installed without the East Asian code pages.
void RequireTable() {
  static const bool installed = IsValidCodePage(kCp932) != 0;
  if (!installed) throw std::runtime_error("CP932 converter unavailable");
}

std::u16string Utf16FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::u16string utf16(static_cast<size_t>(length), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, reinterpret_cast<wchar_t*>(utf16.data()),
                      length);
  return utf16;
}

std::string Utf8FromUtf16(std::u16string_view text) {
  if (text.empty()) return {};
  auto wide = reinterpret_cast<const wchar_t*>(text.data());
  int size = static_cast<int>(text.size());
  int length = WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// What the table gives for codes it lacks, and that character's own bytes.
struct UnassignedMark {
  wchar_t character;
  std::string bytes;
};

UnassignedMark TheUnassignedMark() {
  RequireTable();
  CPINFOEXW information;
  if (!GetCPInfoExW(kCp932, 0, &information))
    throw std::runtime_error("CP932 converter unavailable");
  UnassignedMark mark{information.UnicodeDefaultChar, std::string(2, '\0')};
  int length =
      WideCharToMultiByte(kCp932, 0, &mark.character, 1, mark.bytes.data(), 2, nullptr, nullptr);
  mark.bytes.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return mark;
}

}  // namespace

// Without WC_NO_BEST_FIT_CHARS the table would write its best guess, ¥ as "\".
Cp932Code SystemCp932Of(char16_t character) {
  RequireTable();
  Cp932Code code;
  auto wide = reinterpret_cast<const wchar_t*>(&character);
  BOOL usedDefault = FALSE;
  int length = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide, 1, code.bytes,
                                   sizeof code.bytes, nullptr, &usedDefault);
  if (length > 0 && !usedDefault) code.length = length;
  return code;
}

// A code the table lacks reads as the code page's default character, ・ for
// CP932; only that character's own bytes mean it. MB_ERR_INVALID_CHARS would
// say the same on Windows, but Wine's refuses A0, FD, FE and FF, which its
// table and Windows' read as U+F8F0 to U+F8F3.
std::optional<char16_t> SystemCharacterOf(std::string_view code) {
  static const UnassignedMark unassigned = TheUnassignedMark();
  wchar_t character = 0;
  int length =
      MultiByteToWideChar(kCp932, 0, code.data(), static_cast<int>(code.size()), &character, 1);
  if (length != 1) return std::nullopt;
  if (character == unassigned.character && code != unassigned.bytes) return std::nullopt;
  return static_cast<char16_t>(character);
}

std::string Cp932FromUtf8(std::string_view text) { return Cp932FromUtf16(Utf16FromUtf8(text)); }

std::string Utf8FromCp932(std::string_view bytes) { return Utf8FromUtf16(Utf16FromCp932(bytes)); }
