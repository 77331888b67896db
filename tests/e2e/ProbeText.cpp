/*
 * Builds the C++ source text that the probes print for a string and for an input-method event.
 * FormatsOf walks the event's attributes and has FormatOf describe each text format; no state is
 * kept between calls.
 */
#include "tests/e2e/ProbeText.h"

#include <QStringList>
#include <QTextCharFormat>

namespace {

// An unset property adds no part, so a plain format gives an empty string.
QString FormatOf(const QTextCharFormat& format) {
  QStringList parts;
  if (format.underlineStyle() != QTextCharFormat::NoUnderline) {
    parts << QString("underline %1").arg(format.underlineStyle());
  }
  if (format.background().style() != Qt::NoBrush) {
    // name() gives #rrggbb, so a colour's alpha is lost.
    parts << "background " + format.background().color().name();
  }
  if (format.foreground().style() != Qt::NoBrush) {
    parts << "text " + format.foreground().color().name();
  }
  return parts.join(", ");
}

}  // namespace

QString Quoted(const QString& text) {
  QString quoted = "u\"";
  for (QChar c : text) {
    // Either character would end or alter the literal: a\b becomes u"a\\b".
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

QString FormatsOf(const QInputMethodEvent& event) {
  QStringList formats;
  // Attributes keep the event's order; types other than these two are dropped.
  for (const QInputMethodEvent::Attribute& a : event.attributes()) {
    if (a.type == QInputMethodEvent::TextFormat) {
      formats << QString("{%1, %2, \"%3\"}")
                     .arg(a.start)
                     .arg(a.length)
                     .arg(FormatOf(a.value.value<QTextFormat>().toCharFormat()));
    } else if (a.type == QInputMethodEvent::Cursor) {
      formats << QString("/* cursor %1, %2 */").arg(a.start).arg(a.length);
    }
  }
  return formats.join(", ");
}
