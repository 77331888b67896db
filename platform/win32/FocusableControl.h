#pragma once

#include "platform/win32/ImeComposition.h"
#include "platform/win32/NativeControl.h"

// A control that takes the keyboard focus: Tab moves the focus along its form's
// tab order (Shift+Tab back) and inserts nothing, the form remembers it when it
// gets the focus, and it takes part in the input method's compositions; one
// that inserts commits gets what was left composing in it when it loses the
// focus.
class FocusableControl : public NativeControl {
 public:
  FocusableControl(DWORD exStyle, const wchar_t* windowClass, DWORD style, HWND parent,
                   bool insertsCommits);

  ImeComposition& Composition() { return composition_; }

 protected:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  bool insertsCommits_;
  ImeComposition composition_;
};
