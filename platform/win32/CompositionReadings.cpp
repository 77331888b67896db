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

// Whether one key can have turned before into after. A key puts characters
// in one place, in place of the pending letters there and at most one more
// than those (か to かｎ, かｎ to かんｊ, ｋｙ to きょ, かｋ to かっｋ), or takes
// one character away (BackSpace, Delete). Where it did so is told by the
// texts alone: Wine reports the caret at the end of the composition wherever
// Left and Right have moved it (measured with ibus-mozc: おさかに with the
// caret at 4 after Left three times, then おおさかに at 5). A prediction taken
// with Tab puts in more than a key can (ありが to ありがとう): converting.
bool CanBeTyped(std::u16string_view before, std::u16string_view after) {
  size_t same = std::min(before.size(), after.size());
  size_t prefix = 0;
  while (prefix < same && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (prefix + suffix < same &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  std::u16string_view removed = before.substr(prefix, before.size() - prefix - suffix);
  std::u16string_view added = after.substr(prefix, after.size() - prefix - suffix);
  if (added.empty()) return removed.size() == 1;
  return added.size() <= removed.size() + 1 &&
         std::all_of(removed.begin(), removed.end(), IsPendingLetter);
}

}  // namespace

void CompositionReadings::Show(std::u16string_view composition, bool markedConverted) {
  if (markedConverted) marksConversion_ = true;
  if (std::exchange(ended_, false)) shown_.clear();
  shownSinceCommit_ = true;
  Shown shown;
  shown.text = composition;
  shown.markedConverted = markedConverted;
  Append(std::move(shown));
}

void CompositionReadings::Append(Shown shown) {
  const Shown* last = shown_.empty() ? nullptr : &shown_.back();
  if (shown.markedConverted) {
    shown.converting = true;
  } else if (marksConversion_) {
    shown.converting = false;
  } else if (last != nullptr && last->text == shown.text) {
    // Only the caret moved (Left, Right): as it was.
    shown.converting = last->converting;
  } else {
    shown.converting = !CanBeTyped(last != nullptr ? last->text : u"", shown.text);
  }
  shown.after = last != nullptr ? last->after : std::exchange(reconverted_, {});
  shown.after.Show(shown.text, shown.converting);
  shown_.push_back(std::move(shown));
}

void CompositionReadings::End() {
  // Wine ends a composition after its commit, but when a key on a candidate
  // has shown the next composition before, that one goes on.
  if (shownSinceCommit_) ended_ = true;
}

void CompositionReadings::Reconvert(std::u16string_view reading) {
  reconverted_ = {};
  reconverted_.Reconvert(reading);
}

std::u16string CompositionReadings::Commit(std::u16string_view result) {
  reconverted_ = {};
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
  if (!rest.empty()) shown_.push_back({rest, ended.markedConverted, ended.converting, rebuilder});
  // What came after it: the rest of this composition, or the next one.
  for (size_t k = ending; k < shown.size(); ++k) Append(std::move(shown[k]));
  return reading;
}
