#include "platform/qt/CompositionTranslator.h"

#include <QInputMethodEvent>
#include <QTextFormat>
#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qt/QtText.h"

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

bool HoldsOnlyKanaAndRomaji(const QString& preedit) {
  for (QChar c : preedit) {
    if (!IsKana(c.unicode()) && !IsRomajiLetter(c.unicode())) return false;
  }
  return true;
}

bool IsConverting(const QInputMethodEvent& event) {
  bool formatted = false;
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type != QInputMethodEvent::TextFormat) continue;
    formatted = true;
    if (attribute.value.value<QTextFormat>().background().style() != Qt::NoBrush) return true;
  }
  return !formatted && !HoldsOnlyKanaAndRomaji(event.preeditString());
}

// The parts of a conversion, told apart by the formats' edges: mozc gives
// each segment a format of its own (ibus-mozc the focused one three times),
// anthy underlines the whole and gives the focused segment a background, so
// that the segments after it show as one. The focused one is the one with a
// background; none, or more than one, tells nothing.
std::vector<ShownSegment> SegmentsOf(const QInputMethodEvent& event) {
  auto size = static_cast<int>(event.preeditString().size());
  std::set<int> edges{0, size};
  std::vector<std::pair<int, int>> converted;
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type != QInputMethodEvent::TextFormat) continue;
    int start = std::clamp(attribute.start, 0, size);
    int end = std::clamp(attribute.start + attribute.length, start, size);
    edges.insert({start, end});
    if (attribute.value.value<QTextFormat>().background().style() != Qt::NoBrush) {
      converted.emplace_back(start, end);
    }
  }
  std::vector<ShownSegment> segments;
  size_t focused = 0;
  for (auto edge = edges.begin(); std::next(edge) != edges.end(); ++edge) {
    int start = *edge, end = *std::next(edge);
    bool isFocused = std::any_of(converted.begin(), converted.end(), [&](auto range) {
      return range.first <= start && end <= range.second;
    });
    focused += isFocused ? 1 : 0;
    segments.push_back({static_cast<size_t>(end - start), isFocused});
  }
  if (focused != 1) segments.clear();
  return segments;
}

void ShowTo(ReadingRebuilder& rebuilder, const QInputMethodEvent& event, bool converting) {
  rebuilder.Show(Utf16Of(event.preeditString()), converting,
                 converting ? SegmentsOf(event) : std::vector<ShownSegment>{});
}

}  // namespace

std::optional<CommittedConversion> CompositionTranslator::Translate(const QInputMethodEvent& event,
                                                                    const QString& taken) {
  const QString& commit = event.commitString();
  const QString& preedit = event.preeditString();
  QString convertedAgain = taken.isEmpty() ? takenBefore_ : taken;
  takenBefore_ = commit.isEmpty() && preedit.isEmpty() ? taken : QString();
  if (commit.isEmpty()) {
    bool converting = IsConverting(event);
    if (shown_.isEmpty() && !preedit.isEmpty() && converting && !convertedAgain.isEmpty()) {
      rebuilder_.Reconvert(readings_.ReadingOf(Utf16Of(convertedAgain)));
    }
    ShowTo(rebuilder_, event, converting);
    shown_ = preedit;
    return std::nullopt;
  }
  // Committing the first segments of a conversion (mozc's and anthy's
  // Ctrl+Down) comes as the commit alone, and the rest is shown by the next
  // event: a commit that is a proper prefix of the composition leaves the
  // remainder composing.
  QString rest;
  if (shown_.size() > commit.size() && shown_.startsWith(commit)) rest = shown_.mid(commit.size());
  CommittedConversion committed{
      QString::fromStdU16String(rebuilder_.Commit(Utf16Of(commit), Utf16Of(rest))), commit};
  shown_ = rest;
  if (!preedit.isEmpty()) {
    ShowTo(rebuilder_, event, IsConverting(event));
    shown_ = preedit;
  }
  return committed;
}
