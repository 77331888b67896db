#include "platform/win32/MemoControl.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "platform/win32/PairSelection.h"

namespace {

// Long lines wrap at the right edge: no horizontal scrolling, no scroll bars.
constexpr DWORD kMemoStyle = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;

// "a\nb", "a\rb" and "a\r\nb" all give "a\r\nb"; "a\r\r\nb" gives two breaks.
std::wstring WithCrLfBreaks(std::wstring_view text) {
  std::wstring broken;
  broken.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c != L'\r' && c != L'\n') {
      broken += c;
      continue;
    }
    broken += L"\r\n";
    if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
  }
  return broken;
}

bool Held(int key) { return GetKeyState(key) < 0; }

bool MovesBackward(UINT message, WPARAM key) {
  return message == WM_KEYDOWN &&
         (key == VK_LEFT || key == VK_UP || key == VK_HOME || key == VK_PRIOR);
}

}  // namespace

MemoControl::MemoControl(HWND parent)
    : FocusableControl(WS_EX_CLIENTEDGE, L"EDIT", kMemoStyle, parent, true) {
  SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
}

bool MemoControl::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The edit pastes on Shift+Insert without a WM_PASTE of its own (Wine's
  // does); Ctrl+V and its menu send it WM_PASTE.
  bool shiftInsert = message == WM_KEYDOWN && wParam == VK_INSERT && Held(VK_SHIFT);
  if (message == WM_PASTE || shiftInsert) {
    Paste();
    result = 0;
    return true;
  }
  if (FocusableControl::Handle(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_CHAR:
      if (wParam == VK_BACK) PairSelection::WidenDeletion(Window(), true);
      return false;
    case WM_KEYDOWN:
      // The edit deletes backward on Shift+Delete, and to the line's end on
      // Control+Delete.
      if (wParam == VK_DELETE && !Held(VK_CONTROL)) {
        PairSelection::WidenDeletion(Window(), Held(VK_SHIFT));
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_TIMER:  // the edit's own, that moves a drag on past its edge
      break;
    default: return false;
  }
  PairSelection selection(Window());
  result = CallOriginal(message, wParam, lParam);
  selection.KeepOffPairs(MovesBackward(message, wParam));
  return true;
}

// As the edit's own paste: nothing without text on the clipboard, else one
// change that Undo takes back, made even when the text equals the selection.
void MemoControl::Paste() {
  if (!OpenClipboard(Window())) return;
  std::wstring text;
  bool found = false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Up to its terminator, and never past the memory that holds it.
      size_t most = GlobalSize(data) / sizeof(wchar_t);
      text = WithCrLfBreaks(std::wstring_view(locked, wcsnlen(locked, most)));
      found = true;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  if (found) SendMessageW(Window(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
