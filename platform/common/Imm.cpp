#include "platform/Imm.h"

#include <algorithm>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/common/ImeContext.h"
#include "platform/common/RecordedReadings.h"

// The core asks on its form's window; the commit it asks about may have been
// made in any of the form's controls, so one context answers for all of them.
ImeContext& ApplicationImeContext() {
  static ImeContext context;
  return context;
}

ServedCommit::ServedCommit(std::u16string_view reading, std::u16string_view result) {
  ApplicationImeContext() = {Cp932ReadingFromUtf16(reading), Cp932FromUtf16(result)};
  ApplicationRecordedReadings().Add(reading, result);
}

// The queries answer for the commit being handled, and for nothing after it.
ServedCommit::~ServedCommit() { ApplicationImeContext() = {}; }

HIMC ImmGetContext(HWND) { return &ApplicationImeContext(); }

int32_t ImmGetCompositionStringA(HIMC context, uint32_t index, void* buffer, uint32_t bufferSize) {
  if (context == nullptr) return -1;
  const std::string* text = index == GCS_RESULTREADSTR ? &context->reading
                            : index == GCS_RESULTSTR   ? &context->result
                                                       : nullptr;
  if (text == nullptr) return -1;
  if (bufferSize == 0) return static_cast<int32_t>(text->size());
  size_t copied = std::min<size_t>(bufferSize, text->size());
  std::memcpy(buffer, text->data(), copied);
  return static_cast<int32_t>(copied);
}

bool ImmReleaseContext(HWND, HIMC) { return true; }
