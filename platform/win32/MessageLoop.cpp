#include "platform/win32/MessageLoop.h"

#include "platform/win32/Handles.h"
#include "platform/win32/ImeComposition.h"

namespace {

// A commit for a window of no control of the program: the input method's
// own reading, since no composition of it was seen.
bool HookForeignCommit(const MSG& msg) {
  ScopedInputContext context(msg.hwnd);
  return RunCommitHook(msg.hwnd, msg.wParam, msg.lParam,
                       CompositionString(context.Get(), GCS_RESULTREADSTR),
                       CompositionString(context.Get(), GCS_RESULTSTR));
}

// True when the hook handled the message.
bool RunHook(const MSG& msg, ImeComposition*& taken) {
  if (IsCommit(msg.message, msg.lParam)) {
    taken = ImeComposition::Of(msg.hwnd);
    return taken != nullptr ? taken->TakenByLoop(msg.hwnd, msg.wParam, msg.lParam)
                            : HookForeignCommit(msg);
  }
  if (msg.message == WM_IME_ENDCOMPOSITION || !Application->OnMessage) return false;
  TMsg core{msg.hwnd, msg.message, msg.wParam, msg.lParam};
  bool handled = false;
  Application->OnMessage(core, handled);
  return handled;
}

}  // namespace

void ProcessMessage(const MSG& msg) {
  ImeComposition* taken = nullptr;
  Application->Guard([&] {
    if (RunHook(msg, taken)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  });
  if (taken != nullptr && ImeComposition::Of(msg.hwnd) == taken) taken->Dispatched();
}

bool ProcessPendingMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    ProcessMessage(msg);
  }
  return true;
}
