#include "platform/common/RecordedReadings.h"

void RecordedReadings::Add(std::u16string_view reading, std::u16string_view result) {
  readings_ += reading;
  results_ += result;
  ends_.push_back({readings_.size(), results_.size()});
}

// From the latest commit back: the results of last, last - 1, ... must end
// text, each before the one after it, until they make up the whole of it.
std::u16string RecordedReadings::ReadingOf(std::u16string_view text) const {
  if (text.empty()) return {};
  std::u16string_view results(results_);
  for (size_t last = ends_.size(); last-- > 0;) {
    size_t unmatched = text.size();
    for (size_t k = last + 1; k-- > 0;) {
      size_t from = k == 0 ? 0 : ends_[k - 1].result;
      std::u16string_view result = results.substr(from, ends_[k].result - from);
      if (result.size() > unmatched ||
          text.substr(unmatched - result.size(), result.size()) != result) {
        break;
      }
      unmatched -= result.size();
      if (unmatched == 0) {
        size_t readingFrom = k == 0 ? 0 : ends_[k - 1].reading;
        return readings_.substr(readingFrom, ends_[last].reading - readingFrom);
      }
    }
  }
  return {};
}

RecordedReadings& ApplicationRecordedReadings() {
  static RecordedReadings readings;
  return readings;
}
