/*
 * Gives a child control its part in the form's focus handling and passes other messages to the
 * input-method code. Handle takes Tab and the focus changes first, then offers what is left to
 * HandledForLeavingEdit and last to composition_, so the earlier one to answer wins.
 */
#include "platform/win32/FocusableControl.h"

#include "platform/win32/FormWindow.h"
#include "platform/win32/LeavingComposition.h"

// MoveFocus goes by the form's own list, not by WS_TABSTOP.
FocusableControl::FocusableControl(DWORD exStyle, const wchar_t* windowClass, DWORD style,
                                   HWND parent, bool insertsCommits)
    : NativeControl(exStyle, windowClass, style | WS_TABSTOP, parent),
      insertsCommits_(insertsCommits),
      composition_(insertsCommits) {}

// Gives nullptr for a window whose NativeControl is not a FocusableControl, so callers must check.
ImeComposition* ImeComposition::Of(HWND window) {
  auto* control = dynamic_cast<FocusableControl*>(NativeControl::Of(window));
  return control != nullptr ? &control->Composition() : nullptr;
}

bool FocusableControl::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_KEYDOWN:
      // GetKeyState is negative while a key is down, so Ctrl+Tab is not taken as a move of the
      // focus.
      if (wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0) return false;
      if (FormWindow* form = FormWindow::Holding(Window())) {
        form->MoveFocus(Window(), GetKeyState(VK_SHIFT) < 0);
      }
      result = 0;
      return true;
    case WM_CHAR:
      // The character that the Tab key makes after its key-down.
      if (wParam != L'\t') return false;
      result = 0;
      return true;
    case WM_SETFOCUS:
      if (FormWindow* form = FormWindow::Holding(Window())) form->Focused(Window());
      return false;
    case WM_KILLFOCUS:
      if (insertsCommits_) CompleteOnLeaving(Window());
      return false;
  }
  if (HandledForLeavingEdit(Window(), message, wParam, lParam, result)) return true;
  return composition_.Handle(Window(), message, wParam, lParam, result, OriginalProcedure());
}
