#include "platform/qt/CompositionTranslator.h"

namespace {

bool IsRomajiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= u'\uFF21' && c <= u'\uFF3A') || (c >= u'\uFF41' && c <= u'\uFF5A');
}

// Hiragana and katakana with their small letters, ー, ゛ and ゜, and half-width
// katakana with its marks.
bool IsKana(char16_t c) {
  return (c >= u'\u3041' && c <= u'\u3096') || c == u'\u309B' || c == u'\u309C' ||
         (c >= u'\u30A1' && c <= u'\u30FA') || c == u'\u30FC' || (c >= u'\uFF66' && c <= u'\uFF9F');
}

bool IsUnconverted(const QString& preedit) {
  for (QChar c : preedit) {
    if (!IsKana(c.unicode()) && !IsRomajiLetter(c.unicode())) return false;
  }
  return true;
}

// "かｎ" (mozc) and "かn" (anthy) => "かん".
QString WithPendingNRead(QString reading) {
  if (reading.endsWith(u'n') || reading.endsWith(u'\uFF4E')) {
    reading.chop(1);
    reading.append(u'\u3093');
  }
  return reading;
}

}  // namespace

std::optional<CommittedConversion> CompositionTranslator::Translate(const QString& preedit,
                                                                    const QString& commit) {
  std::optional<CommittedConversion> committed;
  if (!commit.isEmpty()) {
    committed = CommittedConversion{WithPendingNRead(reading_), commit};
    reading_.clear();
  }
  if (preedit.isEmpty()) {
    reading_.clear();
  } else if (IsUnconverted(preedit)) {
    reading_ = preedit;
  }
  return committed;
}
