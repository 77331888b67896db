#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "recorder/LogCodes.h"
#include "worklist/WorkList.h"
#include "writer/CharacterReference.h"
#include "writer/ReadNumber.h"

// The replay of the recording log on the preview text, shared by Preview and
// by the measure of its page, so that both see the same frames.
namespace log_replay {

inline const std::string kIdeographicSpace = "\x81\x40";
inline const std::string kLineFeed = "\n";

// The edits find the last line by a fresh Count: -1 on an empty preview.
inline void AppendToLastLine(WorkList& preview, std::string_view bytes) {
  preview.AppendToLine(preview.Count() - 1, bytes);
}

inline void RemoveFromLastLine(WorkList& preview, size_t bytes) {
  preview.CutLine(preview.Count() - 1, bytes);
}

// A character is two bytes, but one that CP932 lacks stands in the text as
// its character reference, which leaves whole: "字&#x1F600;" => "字".
inline void RemoveLastCharacter(WorkList& preview) {
  int32_t last = preview.Count() - 1;
  size_t reference = CharacterReferenceAtEnd(preview.Line(last));
  preview.CutLine(last, reference != 0 ? reference : 2);
}

}  // namespace log_replay

// Replays entries 0 to entries - 1 of the log (its code, reading and result
// columns) on top of what preview holds, calling frame after every change for
// as long as frame returns true: a conversion types its reading two bytes a
// frame, then shows its result for two frames. Gives the entry whose code is
// neither a symbol nor a number, which is left unreplayed, or nothing.
template <typename Frame>
std::optional<int32_t> ReplayLog(const WorkList& codes, const WorkList& readings,
                                 const WorkList& results, int32_t entries, WorkList& preview,
                                 Frame&& frame) {
  using namespace log_replay;
  for (int32_t k = 0; k < entries; ++k) {
    std::string code = codes.Get(k);
    if (code == log_codes::kDeletion || code == log_codes::kRecede) {
      RemoveLastCharacter(preview);
      if (!frame()) return std::nullopt;
    } else if (code == log_codes::kNewLine) {
      preview.Add(kLineFeed);
      if (!frame()) return std::nullopt;
    } else {
      std::optional<int32_t> value = ParseInteger(code);
      if (!value) return k;
      if (*value == 0) {
        AppendToLastLine(preview, kIdeographicSpace);
        if (!frame()) return std::nullopt;
        continue;
      }
      std::string_view reading = readings.Line(k);
      size_t readingChars = reading.size() / 2;
      for (size_t i = 0; i < readingChars; ++i) {
        AppendToLastLine(preview, reading.substr(2 * i, 2));
        if (!frame()) return std::nullopt;
      }
      RemoveFromLastLine(preview, 2 * readingChars);
      AppendToLastLine(preview, results.Line(k));
      if (!frame() || !frame()) return std::nullopt;
    }
  }
  return std::nullopt;
}
