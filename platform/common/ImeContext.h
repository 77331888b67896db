#pragma once

#include <string>

#include "platform/Imm.h"

// The commit that the backend's hook is handling, as the queries of Imm.h
// give it; empty outside the hook.
struct ImeContext {
  std::string reading;
  std::string result;
};

ImeContext& ApplicationImeContext();
