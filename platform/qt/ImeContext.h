#pragma once

#include <string>

#include "platform/Imm.h"

// The composition just committed, as the queries of Imm.h give it.
struct ImeContext {
  std::string reading;
  std::string result;
};

ImeContext& ApplicationImeContext();
