/*
 * Carries forms and the application object on Win32 windows, converting text between the program's
 * CP932 and the system's UTF-16. Event handlers reach the application through a global pointer, so
 * it must exist before they run. Running it shows the first form, pumps messages until that form's
 * window is destroyed, then frees the forms.
 */
#include "platform/win32/Win32Api.h"

#include "platform/common/RecordedReadings.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/MessageLoop.h"
#include "platform/win32/WideText.h"

TApplication* Application = nullptr;

namespace {
// The cast holds because TForm's constructor makes its native control a FormWindow.
FormWindow& FormOf(const TForm& form) { return static_cast<FormWindow&>(form.Native()); }
}  // namespace

TForm::TForm(const std::string&) : TWinControl(std::make_unique<FormWindow>()) {
  // The record is shared by the program, so making a form empties it.
  ApplicationRecordedReadings() = {};
}

CoreHwnd TForm::Handle() const { return WindowOf(*this); }

std::string TForm::Caption() const {
  HWND window = WindowOf(*this);
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Cp932FromWide(text);
}

void TForm::SetCaption(const std::string& caption) {
  SetWindowTextW(WindowOf(*this), WideFromCp932(caption).c_str());
}

// The outer size as the system counts it, frame and caption included.
void TForm::SetOuterSizeCentred(int width, int height) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // With a work area from 60 to 1920 across and a width of 800, left is 60 + (1860 - 800) / 2 =
  // 590.
  SetWindowPos(WindowOf(*this), nullptr, work.left + (work.right - work.left - width) / 2,
               work.top + (work.bottom - work.top - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetFont(const std::string& family, int pixelHeight) {
  FormOf(*this).SetFont(WideFromCp932(family), pixelHeight);
}

void TForm::SetTabOrder(std::initializer_list<TWinControl*> controls) {
  std::vector<HWND> windows;
  for (TWinControl* control : controls) windows.push_back(WindowOf(*control));
  FormOf(*this).SetTabOrder(std::move(windows));
}

void TForm::SetActiveControl(TWinControl& control) {
  FormOf(*this).SetActiveControl(WindowOf(control));
}

void TForm::Show() {
  ShowWindow(WindowOf(*this), SW_SHOWNORMAL);
  UpdateWindow(WindowOf(*this));
}

TApplication::TApplication() { Application = this; }

TApplication::~TApplication() {
  // Forms go while the global pointer is still set, as messages during their destruction may need
  // it.
  forms_.clear();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::Run() {
  if (!forms_.empty()) {
    FormOf(*forms_.front()).EndLoopWhenDestroyed();
    forms_.front()->Show();
  }
  // GetMessageW returns 0 for WM_QUIT and -1 on failure; both end the loop.
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) ProcessMessage(msg);
  forms_.clear();
}

// Owned by the main window, which takes no input while the box is open.
void TApplication::ShowException(const Exception& exception) {
  HWND owner = GetActiveWindow();
  // The main window may be destroyed while its form is still listed; the active window then owns
  // the box.
  if (!forms_.empty() && IsWindow(WindowOf(*forms_.front()))) owner = WindowOf(*forms_.front());
  MessageBoxW(owner, WideFromCp932(MessageWithFullStop(exception.Message())).c_str(),
              WideFromCp932(Title()).c_str(), MB_OK | MB_ICONERROR);
}
