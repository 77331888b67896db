#include "platform/win32/Win32Api.h"

#include <algorithm>

#include "platform/Controls.h"
#include "platform/win32/FocusableControl.h"
#include "platform/win32/LabelControl.h"
#include "platform/win32/MemoControl.h"
#include "platform/win32/WideText.h"
#include "worklist/TextLines.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

void SetTextOf(HWND window, const std::string& text) {
  SetWindowTextW(window, WideFromCp932(text).c_str());
}

// Guarded: an exception in a handler is shown, and the program goes on.
void RunEvent(const TNotifyEvent& event, TObject* sender) {
  Application->Guard([&] {
    if (event) event(sender);
  });
}

std::unique_ptr<NativeControl> Edit(TWinControl& parent) {
  return std::make_unique<FocusableControl>(WS_EX_CLIENTEDGE, L"EDIT", kChild | ES_AUTOHSCROLL,
                                            WindowOf(parent), true);
}

std::unique_ptr<NativeControl> Button(TWinControl& parent) {
  return std::make_unique<FocusableControl>(0, L"BUTTON", kChild | BS_PUSHBUTTON, WindowOf(parent),
                                            false);
}

std::unique_ptr<NativeControl> Memo(TWinControl& parent) {
  return std::make_unique<MemoControl>(WindowOf(parent));
}

}  // namespace

TControl::TControl(std::unique_ptr<NativeControl> native) : native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  MoveWindow(native_->Window(), left, top, width, height, TRUE);
}

void TWinControl::SetFocus() { ::SetFocus(WindowOf(*this)); }

// Windows names a button by its caption and an edit by the label that comes
// just before it among its siblings (SetAccessibleLabelFor). Names and
// descriptions beyond those go through the accessibility COM server, which
// Wine, where these tests run, does not implement; so they are not given.
void TWinControl::SetAccessibleText(const AccessibleText&, const AccessibleText&) {}

TLabel::TLabel(TWinControl& parent, const std::string&)
    : TControl(std::make_unique<LabelControl>(WindowOf(parent))) {}

void TLabel::SetCaption(const std::string& caption) { SetTextOf(WindowOf(*this), caption); }

// The control goes right after the label in its parent's z-order, where
// Windows' accessibility looks for the label of an edit. The focus follows
// the form's own tab order, which the z-order does not change.
void TLabel::SetAccessibleLabelFor(TWinControl& control) {
  SetWindowPos(WindowOf(control), WindowOf(*this), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
}

TEdit::TEdit(TWinControl& parent, const std::string&) : TWinControl(Edit(parent)) {}

std::string TEdit::Text() const { return Cp932FromWide(WindowText(WindowOf(*this))); }

void TEdit::SetText(const std::string& text) { SetTextOf(WindowOf(*this), text); }

TButton::TButton(TWinControl& parent, const std::string&) : TWinControl(Button(parent)) {
  Native().onNotify = [this](WORD code) {
    if (code == BN_CLICKED) RunEvent(OnClick, this);
  };
}

void TButton::SetCaption(const std::string& caption) { SetTextOf(WindowOf(*this), caption); }

bool TButton::Enabled() const { return IsWindowEnabled(WindowOf(*this)) != FALSE; }

void TButton::SetEnabled(bool enabled) { EnableWindow(WindowOf(*this), enabled ? TRUE : FALSE); }

// The edit reports every change of its text, typed, pasted, undone or an
// inserted commit, and none for a move of the caret.
TMemo::TMemo(TWinControl& parent, const std::string&) : TWinControl(Memo(parent)) {
  Native().onNotify = [this](WORD code) {
    if (code == EN_CHANGE) RunEvent(OnChange, this);
  };
}

// The edit breaks its lines with CR LF already.
std::string TMemo::Text() const { return Cp932FromWide(WindowText(WindowOf(*this))); }

int32_t TMemo::SelStart() const {
  DWORD start = 0, end = 0;
  SendMessageW(WindowOf(*this), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  std::wstring text = WindowText(WindowOf(*this));
  size_t lower = std::min<size_t>(std::min(start, end), text.size());
  return static_cast<int32_t>(Cp932FromWide(std::wstring_view(text).substr(0, lower)).size());
}

int32_t TMemo::Count() const { return CountLines(Text()); }

std::string TMemo::Get(int32_t i) const { return std::string(LineAt(Text(), i)); }
