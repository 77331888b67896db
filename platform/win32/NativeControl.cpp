/*
 * Ties a C++ control object to a system window by storing the object in a window property and
 * replacing the window's procedure. Each message finds its object through that property, is first
 * used to tell child controls about notifications and resizing, then goes to the overridable
 * handler and, if not taken there, to the original procedure. The tie ends with the window's last
 * message, whichever side started the destruction. The window class and error text helpers serve
 * the creation of such windows.
 */
#include "platform/win32/NativeControl.h"

#include "platform/win32/ProgramResources.h"
#include "platform/win32/WideText.h"

namespace {

constexpr wchar_t kControlProperty[] = L"Quillreel.Control";

// The program's icon in the size of the system's metrics: the size that the
// title bar and the taskbar (SM_CXSMICON) or Alt+Tab (SM_CXICON) draw at the
// screen's dpi, taken from the icon's image of that size rather than scaled.
HICON ProgramIcon(int widthMetric, int heightMetric) {
  auto* icon = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(QUILLREEL_ICON), IMAGE_ICON,
                 GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
  if (icon == nullptr) throw Exception(LastErrorMessage());
  return icon;
}

}  // namespace

NativeControl::NativeControl(DWORD exStyle, const wchar_t* windowClass, DWORD style, HWND parent)
    : window_(CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr)),
      original_(nullptr) {
  if (window_ == nullptr) throw Exception(LastErrorMessage());
  // The property is set before the procedure is replaced, so that Procedure finds the control from
  // its first message on. Messages sent during CreateWindowExW have gone to the class's own
  // procedure, and Handle has not seen them.
  SetPropW(window_, kControlProperty, this);
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

NativeControl::~NativeControl() {
  // DestroyWindow sends its messages through Receive while this destructor runs, so Handle
  // resolves to the base version and no derived override is called. A window already destroyed,
  // for example along with its parent, has left window_ null.
  if (window_ != nullptr) DestroyWindow(window_);
}

NativeControl* NativeControl::Of(HWND window) {
  return static_cast<NativeControl*>(GetPropW(window, kControlProperty));
}

bool NativeControl::Handle(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

void NativeControl::ParentResized(int, int) {}

LRESULT NativeControl::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
  // Goes past Handle, so an override can send its own window a message it also intercepts without
  // calling itself again.
  return CallWindowProcW(original_, window_, message, wParam, lParam);
}

LRESULT CALLBACK NativeControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeControl* control = Of(window);
  if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // No exception may cross the system's frames back to the loop.
  LRESULT result = 0;
  try {
    result = control->Receive(message, wParam, lParam);
  } catch (...) {
    // The answer stays 0 when the handling threw.
    Application->HandleCurrentException();
  }
  return result;
}

LRESULT NativeControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // lParam is 0 for menu and accelerator commands, which have no control behind them. After
      // the callback the parent's own Handle still gets the message.
      if (NativeControl* child = lParam != 0 ? Of(reinterpret_cast<HWND>(lParam)) : nullptr) {
        if (child->onNotify) child->onNotify(HIWORD(wParam));
      }
      break;
    case WM_SIZE:
      // Visits direct children only, and before this window's own Handle sees the new size.
      for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
           child = GetWindow(child, GW_HWNDNEXT)) {
        if (NativeControl* control = Of(child)) {
          control->ParentResized(LOWORD(lParam), HIWORD(lParam));
        }
      }
      break;
    case WM_NCDESTROY: {
      // The window is gone after this message; the control lets go of it.
      HWND window = window_;
      // Both values are copied so that the last call needs no member. Handle is not called for
      // WM_NCDESTROY, so an override cannot do its cleanup there.
      WNDPROC original = original_;
      RemovePropW(window, kControlProperty);
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      window_ = nullptr;
      return CallWindowProcW(original, window, message, wParam, lParam);
    }
  }
  LRESULT result = 0;
  if (Handle(message, wParam, lParam, result)) return result;
  return CallOriginal(message, wParam, lParam);
}

const wchar_t* ProgramWindowClass(const wchar_t* name, int background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // A class already registered is reused as it is, so background counts only in the first call for
  // a name.
  if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass)) return name;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // The class keeps its icons for the life of the program.
  windowClass.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
  windowClass.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
  // A system colour is given as its index plus one, which keeps index 0 apart from a null brush:
  // COLOR_WINDOW, 5, becomes 6.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
  windowClass.lpszClassName = name;
  if (RegisterClassExW(&windowClass) == 0) throw Exception(LastErrorMessage());
  return name;
}

std::string LastErrorMessage() {
  // Read first, before another system call can replace it.
  DWORD error = GetLastError();
  wchar_t* text = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // If no text is found, text is null and length 0, which gives an empty message; LocalFree
  // accepts the null.
  std::wstring message(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
    message.pop_back();
  }
  return Cp932FromWide(message);
}
