#pragma once

#include <QString>
#include <optional>

#include "platform/common/ReadingRebuilder.h"
#include "platform/common/RecordedReadings.h"

class QInputMethodEvent;

// A conversion the input method has committed: what was typed and what it became.
struct CommittedConversion {
  QString reading;
  QString result;
};

// Turns Qt's input-method events into committed conversions, the reading
// rebuilt from the compositions shown before (ReadingRebuilder). Composing is
// told from converting by the input method's text formats: every input method
// measured underlines a composition and gives the segment being converted a
// background. Only a preedit that comes with no format at all is judged by its
// characters (kana and romaji letters are still being composed).
// The formats' edges also part a conversion into its segments, which tell
// where the reading of a part committed first ends (SegmentReadings).
//
// A composition that begins converting, over a selection, converts that text
// again (mozc's reconversion: both ibus and fcitx5 show its candidates at once,
// and the selection goes with that first preedit); its reading is what the
// commits that made the text were recorded with. ibus-mozc may first send an
// event that shows nothing and deletes the selection, which goes with it; an
// event that shows nothing and deletes text where nothing is selected (mozc's
// undo of a commit) hands that text over the same way.
class CompositionTranslator {
 public:
  explicit CompositionTranslator(const RecordedReadings& readings) : readings_(readings) {}

  // Returns the conversion when the event commits one; a preedit in the same
  // event is shown after the commit. taken is the text selected in the
  // control the event is for, as it stood before the event, or where none
  // was the text that the event replaces.
  std::optional<CommittedConversion> Translate(const QInputMethodEvent& event,
                                               const QString& taken);

 private:
  const RecordedReadings& readings_;
  ReadingRebuilder rebuilder_;
  // The composition as last shown, or what stays of it after a commit.
  QString shown_;
  // The text that an event which showed nothing took over; empty after any
  // other event.
  QString takenBefore_;
};
