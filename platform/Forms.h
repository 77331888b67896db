#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/SysUtils.h"

using HWND = const void*;

// A message as the application's loop takes it from the queue.
struct TMsg {
  HWND hwnd;
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
};

// The input method has committed a composition.
constexpr uint32_t WM_IME_COMPOSITION = 0x010E;

using TMessageEvent = std::function<void(TMsg& msg, bool& handled)>;

// A top-level window.
class TForm : public TWinControl {
 public:
  explicit TForm(const std::string& name);

  HWND Handle() const;
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Outer size, centred on the screen when first shown; the border is sizeable.
  void SetOuterSizeCentred(int width, int height);
  // Font of the window and every control on it; fallbacks are the backend's.
  void SetFont(const std::string& family, int pixelHeight);
  // Tab moves the focus along these controls and from the last to the first.
  void SetTabOrder(std::initializer_list<TWinControl*> controls);
  // The control that has the focus when the window first becomes active.
  void SetActiveControl(TWinControl& control);
  void Show();
};

// The application: its title, its main window, the message loop, the
// application-wide message hook and the display of exceptions.
class TApplication {
 public:
  TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  void Initialize();
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // Creates a form; the first one created becomes the main window.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }
  // Shows the main window and dispatches messages until it is closed; then
  // destroys the forms.
  void Run();

  // Sees every message the loop takes, before it is dispatched.
  TMessageEvent OnMessage;

  // Runs one message's handling. An exception ends it and is shown, EAbort
  // without a word; then the program goes on.
  void Guard(const std::function<void()>& handling);
  // The error box: the message with "." appended by the rule of
  // MessageWithFullStop, the title as caption, the error icon, one OK button.
  void ShowException(const Exception& exception);
  // Shows whatever exception is in flight; one that is not an Exception shows
  // an empty box.
  void HandleCurrentException();

 private:
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// "." is appended unless the message is empty or ends in a single byte not
// above ".": "abc" => "abc.", "abc." => "abc.", "x)" => "x)" and a message
// ending in a double-byte character gets the full stop.
std::string MessageWithFullStop(const std::string& message);
