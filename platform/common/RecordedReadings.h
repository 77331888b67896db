#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The commits handed to the form in this run, each result with the reading it
// was recorded with, in order. An input method that converts text of the memo
// again shows only its candidates, never the kana; the readings recorded for
// that text stand for what was typed.
class RecordedReadings {
 public:
  void Add(std::u16string_view reading, std::u16string_view result);
  // The readings of the latest commits in a row whose results, joined, are
  // text, joined in turn; empty when no commits in a row make text up.
  std::u16string ReadingOf(std::u16string_view text) const;

 private:
  // Where each commit's reading and result end in readings_ and results_.
  struct Ends {
    size_t reading, result;
  };
  std::u16string readings_;
  std::u16string results_;
  std::vector<Ends> ends_;
};

// The commits of the application's form; a new form starts a new recording.
RecordedReadings& ApplicationRecordedReadings();
