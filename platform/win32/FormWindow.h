#pragma once

#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/NativeControl.h"

// The top-level window of a form: its font, the tab order of its controls and
// the control that gets the focus whenever the window becomes active again.
class FormWindow : public NativeControl {
 public:
  FormWindow();

  // Made with the system's font mapper, which stands in another font of the
  // character set when the family is missing.
  void SetFont(const std::wstring& family, int pixelHeight);
  void SetTabOrder(std::vector<HWND> controls);
  void SetActiveControl(HWND control);
  // Tab in one of the form's controls: the focus goes to the next control of
  // the tab order that can take it (the previous one when backwards). A
  // single-line edit shows its whole text selected; the memo keeps its caret.
  void MoveFocus(HWND from, bool backwards);
  void Focused(HWND control) { focus_ = control; }
  // Destroying this window ends the message loop.
  void EndLoopWhenDestroyed() { endsLoop_ = true; }

  // The form that a control's window is on, or nullptr.
  static FormWindow* Holding(HWND control);

 protected:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  ScopedFont font_;
  std::vector<HWND> tabOrder_;
  HWND focus_ = nullptr;
  bool endsLoop_ = false;
};
