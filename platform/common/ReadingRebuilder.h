#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/common/SegmentReadings.h"

// Rebuilds the reading of each committed result from what the input method
// showed while the user typed, for systems whose input method does not hand
// the reading over. The reading is the composing text as typed, whatever it
// holds (kana, pending romaji, punctuation, digits, letters), taken from the
// last composition shown before conversion began; a trailing pending n reads
// as ん. A composition committed in parts has its reading split where the
// segments shown while it was converted end (SegmentReadings), or else where
// the kana of the results anchor it.
class ReadingRebuilder {
 public:
  // The composition as the input method shows it now; converting is true when
  // the input method marks any part of it as being converted, and segments
  // are the parts it marks then, where it tells them apart. An empty
  // composition ends it.
  void Show(std::u16string_view composition, bool converting,
            const std::vector<ShownSegment>& segments = {});
  // The composition about to be shown converts text of the control again,
  // whose readings were recorded as reading (empty when they were not): it
  // stands for what was typed until the input method shows kana.
  void Reconvert(std::u16string_view reading);
  // The input method committed result; rest is what stays composing after it,
  // empty when the composition ended or unknown. Returns the reading to record
  // for this result: never empty for a non-empty result.
  std::u16string Commit(std::u16string_view result, std::u16string_view rest);

 private:
  // The composition's reading not yet given to a committed part.
  std::u16string reading_;
  SegmentReadings segments_;
};
