/*
 * Converts between the program's CP932 strings and Qt's UTF-16 text; lengths are passed along
 * explicitly, so a null character inside a text does not end it.
 */
#pragma once

#include <QString>
#include <QStringView>
#include <string>

#include "platform/CodePage.h"

inline std::string Cp932FromQString(QStringView text) {
  return Cp932FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                            static_cast<size_t>(text.size())));
}

inline QString QStringFromCp932(const std::string& bytes) {
  std::u16string text = Utf16FromCp932(bytes);
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
