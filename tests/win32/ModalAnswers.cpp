/*
 * Answers the system's modal dialogs from inside their own message loops, so that a test can call
 * code that blocks in one. A thread timer is started before the action runs; whichever loop is
 * running dispatches its ticks, and each tick looks through the thread's visible dialogs. A dialog
 * with a name field is taken for the save dialog, one with only a message text for a message box.
 * The timer callback gets no context of its own, so a file-wide pointer leads it to the state of
 * the run, which limits this to one run at a time.
 */
#include "tests/win32/ModalAnswers.h"

#include <algorithm>

namespace {

// Control ids of the system's dialogs: a message box's text, the save
// dialog's name field (a combo box in the Explorer style, an edit before).
constexpr int kMessageText = 0xFFFF;
constexpr int kNameCombo = 0x047C;
constexpr int kNameEdit = 0x0480;

struct Answering {
  SaveDialogAnswer* saveDialog;
  std::vector<ShownBox> boxes;
  // A box stays until its own loop takes the end; it is answered once.
  std::vector<HWND> answered;
  // The save dialog is answered once it has stood for a tick, and again
  // should it still stand a while later: on a busy machine it may not have
  // taken the first answer.
  int dialogTicks = 0;
};

constexpr int kTicksBeforeAnswer = 2;
constexpr int kTicksBeforeAnsweringAgain = 50;
Answering* answering = nullptr;

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // The length asked for beforehand can exceed the real one, so the count actually copied decides
  // the size, which also drops the terminator.
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string Utf8(const std::wstring& text) {
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                  0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes,
                      nullptr, nullptr);
  return utf8;
}

HWND NameField(HWND dialog) {
  if (HWND combo = GetDlgItem(dialog, kNameCombo)) {
    if (HWND edit = FindWindowExW(combo, nullptr, L"Edit", nullptr)) return edit;
    return combo;
  }
  return GetDlgItem(dialog, kNameEdit);
}

ShownBox Describe(HWND box) {
  ShownBox shown{Utf8(TextOf(box)), Utf8(TextOf(GetDlgItem(box, kMessageText))), false, 0};
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t windowClass[16] = {};
    GetClassNameW(child, windowClass, 16);
    LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (lstrcmpiW(windowClass, L"Button") == 0 && (style & WS_VISIBLE) != 0) ++shown.buttonCount;
    // SS_ICON is a value within the type bits, not a flag, hence the mask.
    if (lstrcmpiW(windowClass, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
      HICON icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      // Handles can be compared here because LoadIconW gives the same shared handle for a system
      // icon each time.
      shown.errorIcon = icon == LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND));
    }
  }
  return shown;
}

void Answer(HWND dialog) {
  if (HWND name = NameField(dialog)) {
    SaveDialogAnswer* answer = answering->saveDialog;
    if (answer == nullptr) return;
    int ticks = ++answering->dialogTicks;
    // Tick 1 waits and tick 2 answers; after that only ticks 50, 100 and so on answer again, about
    // half a second apart at 10 ms a tick.
    if (ticks < kTicksBeforeAnswer || (answer->opened && ticks % kTicksBeforeAnsweringAgain != 0)) {
      return;
    }
    // Read on the first answer only: by a later one the field may hold the name put there below.
    if (!answer->opened) {
      answer->offeredName = TextOf(name);
      answer->title = TextOf(dialog);
    }
    answer->opened = true;
    if (answer->fileName) {
      SetWindowTextW(name, answer->fileName->c_str());
      // Posted, not sent, so that this callback returns before the dialog acts on the button.
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    } else {
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }
    return;
  }
  if (GetDlgItem(dialog, kMessageText) == nullptr) return;
  std::vector<HWND>& answered = answering->answered;
  if (std::find(answered.begin(), answered.end(), dialog) != answered.end()) return;
  answered.push_back(dialog);
  answering->boxes.push_back(Describe(dialog));
  EndDialog(dialog, IDOK);
}

BOOL CALLBACK AnswerIfModal(HWND window, LPARAM) {
  wchar_t windowClass[16] = {};
  GetClassNameW(window, windowClass, 16);
  if (lstrcmpW(windowClass, L"#32770") == 0 && IsWindowVisible(window)) Answer(window);
  return TRUE;
}

void CALLBACK AnswerModals(HWND, UINT, UINT_PTR, DWORD) {
  if (answering != nullptr) EnumThreadWindows(GetCurrentThreadId(), AnswerIfModal, 0);
}

}  // namespace

std::vector<ShownBox> RunAnsweringModals(const std::function<void()>& action,
                                         SaveDialogAnswer* saveDialog) {
  Answering state{saveDialog, {}, {}, 0};
  answering = &state;
  // With no window the system picks the timer's id, so the returned one is needed to stop it.
  UINT_PTR timer = SetTimer(nullptr, 0, 10, AnswerModals);
  action();
  KillTimer(nullptr, timer);
  answering = nullptr;
  return state.boxes;
}
