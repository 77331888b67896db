// Asks a window to close the way a window manager's close box does, with the
// WM_DELETE_WINDOW protocol message. Xvfb runs no window manager, and
// "xdotool windowclose" destroys the window under the program's feet instead.
//
//   close_window WINDOW_ID
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const char* problem) {
  std::fprintf(stderr, "close_window: %s\n", problem);
  return 1;
}

bool TakesDeleteMessage(Display* display, Window window, Atom deleteWindow) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || protocols[i] == deleteWindow;
  XFree(protocols);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: close_window WINDOW_ID\n");
    return 2;
  }
  char* end = nullptr;
  Window window = std::strtoul(argv[1], &end, 0);
  if (*argv[1] == '\0' || *end != '\0') return Fail("the window id is not a number");

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return Fail("cannot open the X display");
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // A window manager kills a client whose window does not take the message.
  if (!TakesDeleteMessage(display, window, deleteWindow)) {
    XCloseDisplay(display);
    return Fail("the window does not take WM_DELETE_WINDOW");
  }

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(deleteWindow);
  event.xclient.data.l[1] = CurrentTime;
  Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);  // flushes the event
  return sent ? 0 : Fail("the X server did not take the message");
}
