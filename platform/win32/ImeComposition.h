#pragma once

#include "platform/win32/Win32Api.h"

#include <string>

#include "platform/win32/CompositionReadings.h"

// One control's part in the input method's compositions.
//
// 1. WM_IME_COMPOSITION with GCS_COMPSTR: the composition string and its
//    attributes are read wide and shown to the reading rule
//    (CompositionReadings), which tells converting from typing.
//    WM_IME_ENDCOMPOSITION ends the composition (an empty composition string
//    does not), once the next composition is shown: a commit after the end
//    still has its reading.
// 2. WM_IME_COMPOSITION with GCS_RESULTSTR: a commit. The result and its
//    reading are read wide; an empty reading (Wine never gives one) is rebuilt
//    from the compositions of step 1, those of the same message included. The
//    application's hook gets the commit as the core's composition message,
//    with both strings served as CP932 by Imm.h.
// 3. Then an edit inserts the result in one change. The edit itself never sees
//    the composition messages: it would show the composition inline as changes
//    of its text (Wine's does); the system's default handling shows it in the
//    input method's own window instead, placed at the edit's caret in the
//    edit's font. Other controls handle them as usual.
//
// A commit that the message loop took from the queue has had steps 1 and 2
// there (TakenByLoop); its dispatch only does step 3.
class ImeComposition {
 public:
  explicit ImeComposition(bool insertsResult) : insertsResult_(insertsResult) {}

  // The composition messages as the window receives them; false for others.
  bool Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
              WNDPROC original);
  // Steps 1 and 2 for a message the loop took; true when the hook handled it.
  bool TakenByLoop(HWND window, WPARAM wParam, LPARAM lParam);
  void Dispatched() { taken_ = false; }

  // The composition of one of the program's controls, or nullptr.
  static ImeComposition* Of(HWND window);

 private:
  bool Observe(HWND window, WPARAM wParam, LPARAM lParam);
  void PlaceAtCaret(HWND window);

  bool insertsResult_;
  CompositionReadings readings_;
  bool taken_ = false;
  bool takenHandled_ = false;
  std::wstring result_;  // to insert in step 3
};

// A commit as the hook sees it: the core's composition message for window,
// while Imm.h serves reading and result. True when the hook handled it.
bool RunCommitHook(HWND window, WPARAM wParam, LPARAM lParam, std::u16string_view reading,
                   std::u16string_view result);

// One of the composition strings of a context, read wide and whole.
std::u16string CompositionString(HIMC context, DWORD index);

// A commit in the system's terms: the composition message with a result.
inline bool IsCommit(UINT message, LPARAM lParam) {
  return message == kSystemImeComposition && (lParam & GCS_RESULTSTR) != 0;
}
