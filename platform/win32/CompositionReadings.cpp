#include "platform/win32/CompositionReadings.h"

#include <algorithm>
#include <utility>

namespace {

// Romaji that the input method shows while a kana waits for its next key:
// full width from mozc (かｎ), ASCII from anthy (かn).
bool IsPendingLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= u'\uFF21' && c <= u'\uFF3A') || (c >= u'\uFF41' && c <= u'\uFF5A');
}

// Whether one key can have turned before into after, the caret of after
// standing where the key left it: characters put in before the caret, in
// place of pending letters only (か to かｎ, かｎ to かんｊ, ｋｙ to きょ), or
// one character taken away (BackSpace, Delete).
bool CanBeTyped(std::u16string_view before, std::u16string_view after, size_t caret) {
  std::u16string_view tail = after.substr(caret);
  if (before.size() < tail.size() || before.substr(before.size() - tail.size()) != tail) {
    return false;
  }
  std::u16string_view beforeHead = before.substr(0, before.size() - tail.size());
  std::u16string_view afterHead = after.substr(0, caret);
  size_t kept = 0;
  while (kept < beforeHead.size() && kept < afterHead.size() &&
         beforeHead[kept] == afterHead[kept]) {
    ++kept;
  }
  std::u16string_view removed = beforeHead.substr(kept);
  if (afterHead.size() == kept) return removed.size() == 1;
  return std::all_of(removed.begin(), removed.end(), IsPendingLetter);
}

}  // namespace

void CompositionReadings::Show(std::u16string_view composition, bool markedConverted,
                               size_t caret) {
  if (markedConverted) marksConversion_ = true;
  if (std::exchange(ended_, false)) shown_.clear();
  shownSinceCommit_ = true;
  Shown shown;
  shown.text = composition;
  shown.markedConverted = markedConverted;
  shown.caret = std::min(caret, composition.size());
  Append(std::move(shown));
}

void CompositionReadings::Append(Shown shown) {
  const Shown* last = shown_.empty() ? nullptr : &shown_.back();
  if (shown.markedConverted) {
    shown.converting = true;
  } else if (marksConversion_) {
    shown.converting = false;
  } else if (last != nullptr && last->text == shown.text) {
    // Only the caret moved: as it was.
    shown.converting = last->converting;
  } else {
    shown.converting = !CanBeTyped(last != nullptr ? last->text : u"", shown.text, shown.caret);
  }
  shown.after = last != nullptr ? last->after : ReadingRebuilder{};
  shown.after.Show(shown.text, shown.converting);
  shown_.push_back(std::move(shown));
}

void CompositionReadings::End() {
  // Wine ends a composition after its commit, but when a key on a candidate
  // has shown the next composition before, that one goes on.
  if (shownSinceCommit_) ended_ = true;
}

std::u16string CompositionReadings::Commit(std::u16string_view result) {
  shownSinceCommit_ = false;
  bool endedUncommitted = std::exchange(ended_, false);
  size_t ending = shown_.size();
  while (ending > 0 && shown_[ending - 1].text.compare(0, result.size(), result) != 0) --ending;
  std::vector<Shown> shown = std::exchange(shown_, {});
  if (ending == 0) {
    // Not shown as it was committed (anthy's かn commits as かん): the reading
    // is the one shown last, unless that composition ended without a commit.
    ReadingRebuilder last =
        shown.empty() || endedUncommitted ? ReadingRebuilder{} : shown.back().after;
    return last.Commit(result, u"");
  }
  const Shown& ended = shown[ending - 1];
  ReadingRebuilder rebuilder = ended.after;
  std::u16string rest = ended.text.substr(result.size());
  std::u16string reading = rebuilder.Commit(result, rest);
  if (!rest.empty()) {
    size_t caret = ended.caret > result.size() ? ended.caret - result.size() : 0;
    shown_.push_back({rest, ended.markedConverted, caret, ended.converting, rebuilder});
  }
  // What came after it: the rest of this composition, or the next one.
  for (size_t k = ending; k < shown.size(); ++k) Append(std::move(shown[k]));
  return reading;
}
