#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TForm1;

// One entry of the recording log, its four columns as the recorder writes them.
struct LogEntry {
  std::string summary;
  std::string code;
  std::string reading;
  std::string result;
};

struct GeneratedLog {
  std::vector<LogEntry> entries;
  // The size of the document that one Preview of these entries writes on an
  // empty preview with the Loop and Lines it was generated for.
  size_t documentBytes = 0;
  // The frames that the replay of these entries writes.
  size_t frames = 0;
};

// A typing session of conversions, line breaks, paragraph breaks, corrections
// and recedes, made long enough that one Preview writes about targetBytes.
// The same seed always gives the same log.
GeneratedLog GenerateLog(size_t targetBytes, int32_t loop, int32_t lines, uint32_t seed = 1);

// Typing of one plain pattern, repeated until one Preview writes about
// targetBytes.
enum class Typing {
  // Conversions of two characters, Enter after every 25.
  TwoCharacterCommits,
  // Eight one-character conversions, then seven deletions: the text stays
  // a few characters long.
  ShortText,
  // A one-character conversion and Enter.
  CharacterAndEnter,
  // Enter alone.
  EnterOnly,
  // Deletions on an empty text: every post is its header line alone.
  DeletionsOfNothing,
};
GeneratedLog GenerateTyping(Typing typing, size_t targetBytes, int32_t loop, int32_t lines);

// One ideographic space typed: one frame, a post of that line and spacers.
GeneratedLog OneSpace(int32_t loop, int32_t lines);

// Appends the entries to the form's four log columns, line by line as the
// recorder does.
void FillRecordingLog(TForm1& form, const GeneratedLog& log);
