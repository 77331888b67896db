/*
 * Keeps one remembered control, focus_, and returns the keyboard focus to it when the form is
 * activated or is itself given the focus. MoveFocus walks the tab order given to SetTabOrder, and
 * the font is shared by all child windows while the form owns it.
 */
#include "platform/win32/FormWindow.h"

#include <algorithm>

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

bool IsSingleLineEdit(HWND window) {
  wchar_t windowClass[8] = {};
  GetClassNameW(window, windowClass, 8);
  // The comparison ignores case, so the spelling of the class name does not matter. A longer name
  // is cut to seven characters and still cannot equal the four of Edit.
  return lstrcmpiW(windowClass, L"Edit") == 0 &&
         (GetWindowLongPtrW(window, GWL_STYLE) & ES_MULTILINE) == 0;
}

BOOL CALLBACK SetFontOfChild(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
  return TRUE;
}

}  // namespace

FormWindow::FormWindow()
    : NativeControl(0, ProgramWindowClass(L"QuillreelForm", COLOR_BTNFACE), kFormStyle, nullptr) {}

void FormWindow::SetFont(const std::wstring& family, int pixelHeight) {
  // A negative height asks for the height of the characters; a positive one would mean the whole
  // cell.
  ScopedFont font(CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str()));
  if (font.Get() == nullptr) throw Exception(LastErrorMessage());
  // The children get the new font before the old one goes: the move assignment swaps the two, and
  // the local holder deletes the old font on return. Only children that exist now are reached.
  EnumChildWindows(Window(), SetFontOfChild, reinterpret_cast<LPARAM>(font.Get()));
  font_ = std::move(font);
}

void FormWindow::SetTabOrder(std::vector<HWND> controls) { tabOrder_ = std::move(controls); }

void FormWindow::SetActiveControl(HWND control) {
  focus_ = control;
  // While another window is active the control is only remembered; WM_ACTIVATE gives it the focus
  // later.
  if (GetActiveWindow() == Window()) SetFocus(control);
}

void FormWindow::MoveFocus(HWND from, bool backwards) {
  if (tabOrder_.empty()) return;
  auto count = static_cast<ptrdiff_t>(tabOrder_.size());
  auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from) - tabOrder_.begin();
  // Going back adds count - 1 so that the remainder never turns negative: with three controls,
  // back from 0 is (0 + 2) % 3 = 2.
  ptrdiff_t step = backwards ? count - 1 : 1;
  // At most one full round, so the search ends even when every control is disabled or hidden.
  for (ptrdiff_t tried = 0; tried < count; ++tried) {
    at = (at + step) % count;
    HWND next = tabOrder_[static_cast<size_t>(at)];
    if (!IsWindowEnabled(next) || !IsWindowVisible(next)) continue;
    SetFocus(next);
    if (IsSingleLineEdit(next)) SendMessageW(next, EM_SETSEL, 0, -1);
    return;
  }
}

FormWindow* FormWindow::Holding(HWND control) {
  return dynamic_cast<FormWindow*>(NativeControl::Of(GetAncestor(control, GA_ROOT)));
}

bool FormWindow::Handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_ACTIVATE:
      // The system would give the focus to the form itself.
      if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam) != 0 || focus_ == nullptr) return false;
      SetFocus(focus_);
      result = 0;
      return true;
    case WM_SETFOCUS:
      // The remembered control may have been destroyed since, hence IsWindow.
      if (focus_ != nullptr && IsWindow(focus_)) SetFocus(focus_);
      result = 0;
      return true;
    case WM_GETFONT: result = reinterpret_cast<LRESULT>(font_.Get()); return true;
    case WM_DESTROY:
      // The quit message makes GetMessageW return 0, which ends the loop in TApplication::Run.
      if (endsLoop_) PostQuitMessage(0);
      return false;
  }
  return false;
}
