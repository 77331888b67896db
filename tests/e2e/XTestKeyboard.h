#pragma once

#include <string>

// Presses keys on the X server named by DISPLAY, as if typed on its keyboard,
// and clicks its mouse.
// Kept apart from Qt because Xlib's macros (True, KeyPress, None) break Qt's
// headers.
class XTestKeyboard {
 public:
  XTestKeyboard();
  XTestKeyboard(const XTestKeyboard&) = delete;
  XTestKeyboard& operator=(const XTestKeyboard&) = delete;
  ~XTestKeyboard();

  // Empty when the keyboard works, else why not.
  const std::string& Problem() const { return problem_; }
  // Presses and releases the key of an X keysym name ("k", "space",
  // "Return"), or keys held together ("Control_L+Down"); false when the
  // keyboard has no such key.
  bool Tap(const std::string& chord);
  // Moves the pointer to x, y on the screen and clicks the first button.
  bool Click(int x, int y);

 private:
  struct _XDisplay* display_ = nullptr;
  std::string problem_;
};
