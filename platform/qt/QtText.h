/*
 * Converts between Qt's UTF-16 strings and the program's CP932 bytes, with the code page
 * converters doing the mapping.
 */
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

// The same characters, not copied: valid while text is.
inline std::u16string_view Utf16Of(QStringView text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

inline std::string Cp932FromQString(QStringView text) { return Cp932FromUtf16(Utf16Of(text)); }

inline QString QStringFromCp932(const std::string& bytes) {
  std::u16string text = Utf16FromCp932(bytes);
  // QString copies the units, so the result outlives the local text; the explicit size keeps
  // embedded nulls.
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
