#pragma once

#include <string>

#include "platform/Controls.h"

// A strip along the top edge of its parent's client area, always as wide as it.
class TDock97 : public TWinControl {
 public:
  TDock97(TWinControl& parent, const std::string& name, int height);
};

// The toolbar: a window in the dock whose client area holds the controls.
class TToolWindow97 : public TWinControl {
 public:
  TToolWindow97(TDock97& dock, const std::string& name, int clientWidth, int clientHeight);
  void SetCaption(const std::string& caption);
};
