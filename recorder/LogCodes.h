#pragma once

#include <string>

// The codes and fillers of the recording log, as CP932 bytes.
namespace log_codes {
inline const std::string kDeletion = "\x87\x88";  // ㊧
inline const std::string kRecede = "\x87\x85";    // ㊤
inline const std::string kNewLine = "\x87\x87";   // ㊦
inline const std::string kFiller = "\x82\xB6";    // じ, where an entry has no reading
inline const std::string kArrow = "\x81\xA9";     // ←, one a reading character in summaries
}  // namespace log_codes
