// A Windows program that puts its one argument on the clipboard as text, as
// it stands (a bare LF stays a bare LF), says "ready" and stays, the
// clipboard's owner, until it is ended.
//
//   clipboard_holder.exe TEXT

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: clipboard_holder.exe TEXT\n", stderr);
    return 2;
  }
  std::wstring text = argv[1];
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (owner == nullptr || memory == nullptr || !OpenClipboard(owner)) {
    std::fputs("clipboard_holder: cannot open the clipboard\n", stderr);
    return 1;
  }
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  EmptyClipboard();
  bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!set) {
    std::fputs("clipboard_holder: cannot set the clipboard\n", stderr);
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
