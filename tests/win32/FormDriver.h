#pragma once

#include "platform/win32/Win32Api.h"

#include <memory>
#include <string>

#include "app/Form1.h"
#include "platform/win32/MessageLoop.h"
#include "platform/win32/NativeControl.h"
#include "tests/win32/ImeInjection.h"

// A fresh main form of the Windows backend, shown, with the focus in the
// entry memo. Keys and compositions reach its controls as the system's
// messages, and the posted ones pass the application's message loop.
class FormDriver {
 public:
  FormDriver() : form_(std::make_unique<TForm1>()) {
    form_->Show();
    FocusMemo();
  }
  FormDriver(const FormDriver&) = delete;
  FormDriver& operator=(const FormDriver&) = delete;
  ~FormDriver() {
    form_.reset();
    ProcessPendingMessages();
  }

  TForm1& Form() { return *form_; }
  // Wine activates a window through the X server, whose answers may come late
  // on a busy machine and take the focus away again; waits until the memo has
  // held it for a while.
  void FocusMemo() {
    int held = 0;
    for (int tries = 0; tries < 1000 && held < 30; ++tries) {
      if (GetActiveWindow() == Window() && GetFocus() == Memo()) {
        ++held;
      } else {
        held = 0;
        SetForegroundWindow(Window());
        form_->Memo_Input.SetFocus();
      }
      ProcessPendingMessages();
      Sleep(10);
    }
  }
  HWND Window() const { return WindowOf(*form_); }
  HWND Memo() const { return WindowOf(form_->Memo_Input); }

  // A key pressed and released on a control (the focused one unless told),
  // through the loop, which makes its character as the system does.
  static void Key(UINT virtualKey, HWND control = GetFocus()) {
    UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(control, WM_KEYDOWN, virtualKey, 1 | (scanCode << 16));
    PostMessageW(control, WM_KEYUP, virtualKey, 1 | (scanCode << 16) | 0xC0000000);
    ProcessPendingMessages();
  }
  // Characters typed on a control (the focused one unless told), through the loop.
  static void Type(const std::wstring& text, HWND control = GetFocus()) {
    for (wchar_t c : text) PostMessageW(control, WM_CHAR, c, 1);
    ProcessPendingMessages();
  }
  static void Click(const TButton& button) {
    SendMessageW(WindowOf(button), BM_CLICK, 0, 0);
    ProcessPendingMessages();
  }

 private:
  std::unique_ptr<TForm1> form_;
};
