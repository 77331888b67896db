#pragma once

#include "platform/win32/Handles.h"
#include "platform/win32/NativeControl.h"

// A label in its form's font. A caption that the font makes wider than the
// label (a fallback face with wider letters than the one asked for) is drawn
// in a condensed cut of that font instead of being cut off.
class LabelControl : public NativeControl {
 public:
  explicit LabelControl(HWND parent);

 protected:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  // Gives the label the form's font, or its condensed cut where the caption
  // needs one.
  void FitCaption();

  HFONT formFont_ = nullptr;
  ScopedFont condensed_;
};
