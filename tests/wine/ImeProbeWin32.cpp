// Prints every input-method message that a window receives under Wine, one
// line a message, in the form the hook's table test replays:
//
//   ime_probe_wine.sh ime_probe_win32.exe "k a n j i space Return" ...
//
// A composition update gives its lParam, the composition string, one
// attribute digit a character (GCS_COMPATTR), the caret (GCS_CURSORPOS), the
// result and its reading; "posted" marks a message that the message loop took
// from the queue, every other one was sent. The window handles the messages
// as the program's memo does: it passes them to the system's default handling.

#include <windows.h>
// After windows.h, which it builds on.
#include <imm.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

// A lone surrogate, which UTF-8 cannot hold, stands as an escape that ends
// its literal, so that no character after it is read as a hex digit of it.
std::string Quoted(const std::wstring& text) {
  std::string quoted = "L\"";
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (i + 1 < text.size() && IS_SURROGATE_PAIR(c, text[i + 1])) {
      quoted += Utf8(text.substr(i++, 2));
    } else if (IS_HIGH_SURROGATE(c) || IS_LOW_SURROGATE(c)) {
      char escape[16];
      std::snprintf(escape, sizeof(escape), "\\x%04X\" L\"", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      std::string utf8 = Utf8(std::wstring(1, c));
      if (c == L'"' || c == L'\\') quoted += '\\';
      quoted += utf8;
    }
  }
  return quoted + '"';
}

std::wstring Text(HIMC context, DWORD index) {
  LONG bytes = ImmGetCompositionStringW(context, index, nullptr, 0);
  if (bytes <= 0) return {};
  std::wstring text(static_cast<size_t>(bytes) / sizeof(wchar_t), L'\0');
  LONG copied = ImmGetCompositionStringW(context, index, text.data(), static_cast<DWORD>(bytes));
  text.resize(copied > 0 ? static_cast<size_t>(copied) / sizeof(wchar_t) : 0);
  return text;
}

std::string Attributes(HIMC context) {
  LONG bytes = ImmGetCompositionStringW(context, GCS_COMPATTR, nullptr, 0);
  if (bytes <= 0) return {};
  std::string attributes(static_cast<size_t>(bytes), '\0');
  LONG copied =
      ImmGetCompositionStringW(context, GCS_COMPATTR, attributes.data(), static_cast<DWORD>(bytes));
  attributes.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  for (char& a : attributes) a = static_cast<char>('0' + a);
  return attributes;
}

void Print(const char* line) {
  std::fputs(line, stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

// The message that the loop is dispatching; any other one was sent.
const MSG* dispatching = nullptr;

bool Posted(HWND window, UINT message, LPARAM lParam) {
  return dispatching != nullptr && dispatching->hwnd == window && dispatching->message == message &&
         dispatching->lParam == lParam;
}

void PrintUpdate(HWND window, LPARAM lParam) {
  HIMC context = ImmGetContext(window);
  std::wstring composing = Text(context, GCS_COMPSTR);
  std::string attributes = Attributes(context);
  LONG caret = ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0);
  std::wstring result = Text(context, GCS_RESULTSTR);
  std::wstring reading = Text(context, GCS_RESULTREADSTR);
  ImmReleaseContext(window, context);
  char line[2048];
  std::snprintf(line, sizeof(line), "  {kUpdate, 0x%04lx, %s, \"%s\", %ld, %s, %s},%s",
                static_cast<unsigned long>(lParam), Quoted(composing).c_str(), attributes.c_str(),
                caret, Quoted(result).c_str(), Quoted(reading).c_str(),
                Posted(window, WM_IME_COMPOSITION, lParam) ? "  // posted" : "");
  Print(line);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_IME_STARTCOMPOSITION:
      Print(Posted(window, message, lParam) ? "  {kStart},  // posted" : "  {kStart},");
      break;
    case WM_IME_ENDCOMPOSITION:
      Print(Posted(window, message, lParam) ? "  {kEnd},  // posted" : "  {kEnd},");
      break;
    case WM_IME_COMPOSITION: PrintUpdate(window, lParam); break;
    case WM_CHAR:
    case WM_IME_CHAR: {
      char line[64];
      std::snprintf(line, sizeof(line), "  // %s U+%04X",
                    message == WM_CHAR ? "WM_CHAR" : "WM_IME_CHAR", static_cast<unsigned>(wParam));
      Print(line);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"ImeProbe";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"ImeProbe", L"ime_probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                100, 400, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (window == nullptr) return 1;
  SetFocus(window);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    dispatching = &msg;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    dispatching = nullptr;
  }
  return 0;
}
