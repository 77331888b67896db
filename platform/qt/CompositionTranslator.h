#pragma once

#include <QString>
#include <optional>

#include "platform/common/ReadingRebuilder.h"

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
class CompositionTranslator {
 public:
  // Returns the conversion when the event commits one; a preedit in the same
  // event is shown after the commit.
  std::optional<CommittedConversion> Translate(const QInputMethodEvent& event);

 private:
  ReadingRebuilder rebuilder_;
  // The composition as last shown, or what stays of it after a commit.
  QString shown_;
};
