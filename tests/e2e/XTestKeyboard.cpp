#include "tests/e2e/XTestKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

XTestKeyboard::XTestKeyboard() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) {
    problem_ = "cannot open the X display";
    return;
  }
  int event, error, major, minor;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    problem_ = "the X server has no XTest extension";
  }
}

XTestKeyboard::~XTestKeyboard() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool XTestKeyboard::Tap(const std::string& keysymName) {
  KeySym keysym = XStringToKeysym(keysymName.c_str());
  if (keysym == NoSymbol || !problem_.empty()) return false;
  KeyCode code = XKeysymToKeycode(display_, keysym);
  if (code == 0) return false;
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
  return true;
}
