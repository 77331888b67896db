/*
 * Finishes an edit's open composition when it loses the focus, and steers the messages that
 * follow. Two variables carry the state: while the completion runs, composition messages for other
 * windows are sent on to the edit; afterwards the completed text is remembered so that its
 * repetition can be swallowed once.
 */
#include "platform/win32/LeavingComposition.h"

#include <string>
#include <utility>

#include "platform/win32/Handles.h"
#include "platform/win32/ImeComposition.h"

namespace {

HWND leaving = nullptr;  // the edit whose composition is being completed
std::u16string echo;     // what was completed, until the X input method commits it again

// The input context's record, of which only its first field is used: the
// window that the input method serves.
struct ContextRecord {
  HWND window;
};
extern "C" {
ContextRecord* WINAPI ImmLockIMC(HIMC context);
BOOL WINAPI ImmUnlockIMC(HIMC context);
}

void CancelAt(HIMC context, HWND window) {
  ContextRecord* record = ImmLockIMC(context);
  if (record == nullptr) return;
  // The borrowed window stays in the record only for the cancel, and is put back before the
  // unlock.
  HWND served = std::exchange(record->window, window);
  ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
  record->window = served;
  ImmUnlockIMC(context);
}

bool IsEcho(HWND window, LPARAM lParam) {
  ScopedInputContext context(window);
  bool shown =
      (lParam & GCS_COMPSTR) != 0 && !CompositionString(context.Get(), GCS_COMPSTR).empty();
  bool committed = (lParam & GCS_RESULTSTR) != 0;
  // An empty update is neither shown nor committed, so it leaves the wait running.
  if (!shown && !committed) return false;
  // Compared before echo is cleared: with 感じ remembered, a commit of 感じ is dropped and one of 漢字
  // passes, and both end the wait.
  bool same = committed && !shown && CompositionString(context.Get(), GCS_RESULTSTR) == echo;
  echo.clear();
  return same;
}

}  // namespace

void CompleteOnLeaving(HWND edit) {
  ScopedInputContext context(edit);
  std::u16string composition = CompositionString(context.Get(), GCS_COMPSTR);
  if (composition.empty()) return;
  HWND outer = std::exchange(leaving, edit);
  ImmNotifyIME(context.Get(), NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  leaving = outer;
  // Set before the cancel, so that a commit arriving during it is already recognised.
  echo = composition;
  CancelAt(context.Get(), GetAncestor(edit, GA_ROOT));
}

bool HandledForLeavingEdit(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           LRESULT& result) {
  switch (message) {
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION: break;
    case kSystemImeComposition:
      if (leaving == nullptr && !echo.empty() && IsEcho(window, lParam)) {
        result = 0;
        return true;
      }
      break;
    default: return false;
  }
  // The edit's own messages are not redirected, or they would be sent to it endlessly.
  if (leaving == nullptr || leaving == window) return false;
  result = SendMessageW(leaving, message, wParam, lParam);
  return true;
}
