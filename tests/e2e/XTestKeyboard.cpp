/*
 * Sends synthetic key and mouse events through one display connection, opened by the constructor
 * and closed by the destructor. A failed connection or a server without XTest leaves a text in
 * problem_, and Tap and Click then return false before they touch the display.
 */
#include "tests/e2e/XTestKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <vector>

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

bool XTestKeyboard::Tap(const std::string& chord) {
  if (!problem_.empty()) return false;
  // "Control_L+Down": every key pressed in order, then released in reverse.
  std::vector<KeyCode> codes;
  // Resolves the whole chord before any event is sent, so an unknown name cannot leave a modifier
  // held down. The <= lets an empty chord or a trailing plus come up as an empty name, which
  // fails.
  for (size_t from = 0; from <= chord.size();) {
    size_t plus = chord.find('+', from + 1);
    if (plus == std::string::npos) plus = chord.size();
    KeySym keysym = XStringToKeysym(chord.substr(from, plus - from).c_str());
    if (keysym == NoSymbol) return false;
    KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0) return false;
    codes.push_back(code);
    from = plus + 1;
  }
  for (KeyCode code : codes) XTestFakeKeyEvent(display_, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    XTestFakeKeyEvent(display_, *code, False, CurrentTime);
  }
  // Xlib buffers requests, so without the flush the events could stay in this process.
  XFlush(display_);
  return true;
}

bool XTestKeyboard::Click(int x, int y) {
  if (!problem_.empty()) return false;
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
  return true;
}
