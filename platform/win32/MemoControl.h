#pragma once

#include "platform/win32/FocusableControl.h"

// The entry memo's window: a multi-line edit whose paste (Ctrl+V, Shift+Insert
// or its menu) inserts the clipboard's text with every line break as CR LF,
// the only break that its lines are counted by. The edit itself pastes the
// text as it stands, and shows a bare LF as a line break that the lines do not
// count. Its caret and selection never stand inside a surrogate pair
// (PairSelection).
class MemoControl : public FocusableControl {
 public:
  explicit MemoControl(HWND parent);

 protected:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void Paste();
};
