#pragma once

#include <string>

#include "platform/Imm.h"

// The commit that the hook is handling, as the queries of Imm.h give it.
struct ImeContext {
  std::string reading;
  std::string result;
};

ImeContext& ApplicationImeContext();
