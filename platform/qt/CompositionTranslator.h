#pragma once

#include <QString>
#include <optional>

// A conversion the input method has committed: what was typed and what it became.
struct CommittedConversion {
  QString reading;
  QString result;
};

// Turns Qt's input-method events into committed conversions. No Linux input
// method hands over the reading, so it is taken from the composition's last
// preedit that was still unconverted (kana and pending romaji), with a pending
// n read as ん: ｋ, か, かｎ, 缶 => reading かん, result 缶.
class CompositionTranslator {
 public:
  // One input-method event, as its preedit and commit strings. Returns the
  // conversion when the event commits one; a preedit in the same event begins
  // the next composition.
  std::optional<CommittedConversion> Translate(const QString& preedit, const QString& commit);

 private:
  QString reading_;
};
