#include "platform/common/ReadingRebuilder.h"

#include "platform/common/ReadingPattern.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

// "かｎ" (full-width pending n) and "かn" (ASCII) read as "かん".
std::u16string WithPendingNRead(std::u16string_view composition) {
  std::u16string reading(composition);
  if (!reading.empty() && (reading.back() == u'n' || reading.back() == u'\uFF4E')) {
    reading.back() = u'\u3093';
  }
  return reading;
}

}  // namespace

void ReadingRebuilder::Show(std::u16string_view composition, bool converting,
                            const std::vector<ShownSegment>& segments) {
  // Once conversion has begun the composition shows its candidates, not what
  // was typed; the reading stays as it was until the input method goes back
  // to composing (BackSpace out of a conversion) or the composition ends.
  if (composition.empty()) {
    reading_.clear();
    segments_.Clear();
  } else if (!converting) {
    reading_ = WithPendingNRead(composition);
    segments_.Clear();
  } else {
    segments_.Show(reading_, composition, segments);
  }
}

void ReadingRebuilder::Reconvert(std::u16string_view reading) {
  reading_ = reading;
  segments_.Clear();
}

std::u16string ReadingRebuilder::Commit(std::u16string_view result, std::u16string_view rest) {
  std::u16string reading;
  if (rest.empty()) {
    reading = std::move(reading_);
    reading_.clear();
    segments_.Clear();
  } else {
    std::optional<size_t> told = segments_.Commit(result);
    size_t split = told ? *told : SplitPoint(reading_, result, rest);
    reading = reading_.substr(0, split);
    reading_.erase(0, split);
  }
  // Nothing of the typed text left for this result (committed without being
  // shown, or the last of more parts than the reading has characters): the
  // result itself stands for its reading, so that what was typed is kept.
  if (reading.empty()) reading = std::u16string(result);
  return reading;
}
