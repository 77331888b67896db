/*
 * Turns the short format descriptions of the recorded input-method events into Qt text formats
 * that can be compared.
 */
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>

// "underline 2, background #d1eaff, text #000000" as the format it describes.
inline QTextCharFormat FormatFrom(const char* sets) {
  QTextCharFormat format;
  // An empty description gives a format with nothing set.
  for (const QString& part : QString::fromUtf8(sets).split(", ", Qt::SkipEmptyParts)) {
    QString value = part.section(' ', 1);
    if (part.startsWith("underline ")) {
      // The number is Qt's own enum value: 1 is a single underline, 2 a dashed one.
      format.setUnderlineStyle(static_cast<QTextCharFormat::UnderlineStyle>(value.toInt()));
    } else if (part.startsWith("background ")) {
      format.setBackground(QColor(value));
    } else if (part.startsWith("text ")) {
      format.setForeground(QColor(value));
    } else {
      ADD_FAILURE() << "unknown format " << part.toStdString();
    }
  }
  return format;
}
