#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/ReadingRebuilder.h"

// The readings of one control's commits, rebuilt (ReadingRebuilder) from the
// compositions shown before them, in the orders that Wine hands them over
// from an X input method (measured through XIM with ibus-mozc, ibus-anthy and
// fcitx5-mozc):
//
// - Every clause comes marked as input, candidates too, so converting is told
//   from typing by the change itself: what a key can do is put characters in
//   one place, in place of the pending romaji letters there and at most one
//   more than those, or take one character away; the caret that Wine reports
//   stands at the end whatever the keys did. かｎ to かんｊ and おさかに to
//   おおさかに are typing; かっこ to （）, かんじ to 感じ, ありが to
//   ありがとう (a prediction taken with Tab) and 今日はいい天気 to いい天気
//   are not. Where an input method marks a clause as converted, its marks
//   decide.
// - The first part of a composition committed in parts comes after the rest
//   is shown with ibus: 今日はいい天気, いい天気 (anthy: いいてんき,
//   いい天気), then the result 今日は; before it with fcitx5: 今日はいい天気,
//   the result 今日は, the end, then いい天気 with no new start.
// - A key typed on a candidate can show the next composition before the
//   result that ends this one: 漢字, ｗ, then the result 漢字.
//
// So a result is tied to the latest composition shown that it begins: equal,
// it ended that composition and what was shown after it starts the next one;
// a proper prefix, the rest of that composition stays composing.
class CompositionReadings {
 public:
  // A composition shown (never empty); markedConverted when the input method
  // marks any clause as converted.
  void Show(std::u16string_view composition, bool markedConverted);
  // WM_IME_ENDCOMPOSITION. A commit may still come for what was shown; the
  // next composition shown starts afresh.
  void End();
  // The input method committed result; returns the reading to record for it.
  std::u16string Commit(std::u16string_view result);
  // The input method asked for the control's text to convert again
  // (IMR_RECONVERTSTRING): the next composition reads as the commits that
  // made that text were recorded, reading (ReadingRebuilder::Reconvert).
  void Reconvert(std::u16string_view reading);

 private:
  struct Shown {
    std::u16string text;
    bool markedConverted = false;
    bool converting = false;  // judged by Append
    ReadingRebuilder after;   // the reading as this composition left it
  };
  // Judges shown after the compositions before it and appends it.
  void Append(Shown shown);

  // The compositions shown since the last commit, or what stays of them.
  std::vector<Shown> shown_;
  bool shownSinceCommit_ = false;
  bool ended_ = false;            // the composition shown last has ended
  bool marksConversion_ = false;  // the input method has marked a conversion
  ReadingRebuilder reconverted_;  // where the next composition starts
};
