#pragma once

#include <string>
#include <string_view>

#include "platform/Imm.h"

// The commit that the backend's hook is handling, as the queries of Imm.h
// give it; empty outside the hook.
struct ImeContext {
  std::string reading;
  std::string result;
};

ImeContext& ApplicationImeContext();

// Serves one commit to the queries of Imm.h while it lives, and records it
// among the form's readings.
class ServedCommit {
 public:
  ServedCommit(std::u16string_view reading, std::u16string_view result);
  ~ServedCommit();
  ServedCommit(const ServedCommit&) = delete;
  ServedCommit& operator=(const ServedCommit&) = delete;
};
