#pragma once

#include "platform/win32/Win32Api.h"

#include <functional>
#include <string>

#include "platform/Controls.h"

// The window behind a control. Its messages pass Handle() before the window's
// own procedure, and the notifications (WM_COMMAND) that its parent receives
// for it reach onNotify. The control destroys the window unless it is gone.
class NativeControl {
 public:
  // Creates the window and takes over its messages; raises Exception when the
  // system cannot create it.
  NativeControl(DWORD exStyle, const wchar_t* windowClass, DWORD style, HWND parent);
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;
  virtual ~NativeControl();

  HWND Window() const { return window_; }
  // The control whose window this is, or nullptr for a window of no control.
  static NativeControl* Of(HWND window);

  std::function<void(WORD code)> onNotify;

 protected:
  // A message for this window before its own procedure; true when it is
  // handled here, with result as its answer.
  virtual bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The parent's client area has a new size.
  virtual void ParentResized(int width, int height);
  LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam);
  WNDPROC OriginalProcedure() const { return original_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_;
  WNDPROC original_;
};

inline HWND WindowOf(const TControl& control) { return control.Native().Window(); }

// The windows of the program's own kinds: a form, a dock, a tool window.
// Registered once, with the program's icon (QUILLREEL_ICON, which the
// program's resources must hold); their own procedure is the system's default.
const wchar_t* ProgramWindowClass(const wchar_t* name, int background);

// The system's text for its last error, as CP932.
std::string LastErrorMessage();
