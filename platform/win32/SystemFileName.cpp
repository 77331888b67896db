/*
 * Converts file names between the system's UTF-16 and UTF-8, calling the system twice each way:
 * the first call measures, the second fills a string of just that size.
 */
#include "platform/win32/Win32Api.h"

#include "platform/win32/SystemFileName.h"

std::string SystemFileNameFromWide(std::wstring_view name) {
  // The conversion call fails on a length of zero, so an empty name returns early.
  if (name.empty()) return {};
  int bytes = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr,
                                  0, nullptr, nullptr);
  std::string text(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), text.data(), bytes,
                      nullptr, nullptr);
  return text;
}

std::wstring WideFromSystemFileName(std::string_view name) {
  if (name.empty()) return {};
  int length =
      MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), text.data(), length);
  return text;
}
