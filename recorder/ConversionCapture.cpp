#include <vector>

#include "app/Form1.h"
#include "platform/Imm.h"

namespace {
// The whole string, however long: the query tells its size first.
std::string QueryCompositionString(HIMC context, uint32_t index) {
  int32_t size = ImmGetCompositionStringA(context, index, nullptr, 0);
  if (size <= 0) return {};
  std::vector<char> area(static_cast<size_t>(size));
  int32_t copied =
      ImmGetCompositionStringA(context, index, area.data(), static_cast<uint32_t>(size));
  if (copied <= 0) return {};
  return std::string(area.data(), static_cast<size_t>(copied));
}
}  // namespace

// Never marks the message handled: the memo inserts the result afterwards.
void TForm1::AppMessage(TMsg& msg, bool&) {
  if (msg.message != WM_IME_COMPOSITION) return;
  HIMC context = ImmGetContext(Handle());
  std::string reading = QueryCompositionString(context, GCS_RESULTREADSTR);
  ResultText = QueryCompositionString(context, GCS_RESULTSTR);
  ImmReleaseContext(Handle(), context);
  reading = ToFullWidthKana(reading);
  size_t widenedLength = reading.size();
  reading = ToHiragana(reading).substr(0, widenedLength);
  ReadingText = reading;
  RecordConversion();
}
