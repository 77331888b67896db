#include "platform/win32/ImeComposition.h"

#include <utility>
#include <vector>

#include "platform/common/ImeContext.h"
#include "platform/common/RecordedReadings.h"
#include "platform/win32/Handles.h"
#include "platform/win32/WideText.h"

namespace {

constexpr LPARAM kResultParts =
    GCS_RESULTSTR | GCS_RESULTREADSTR | GCS_RESULTCLAUSE | GCS_RESULTREADCLAUSE;

// A clause converted, or chosen for conversion, means the user is converting.
// Wine marks none: every update comes as ATTR_INPUT, candidates too (measured
// through XIM: ｋ, か, かｎ, かんｊ, かんじ, then 感じ).
bool MarksConversion(HIMC context) {
  LONG bytes = ImmGetCompositionStringW(context, GCS_COMPATTR, nullptr, 0);
  if (bytes <= 0) return false;
  std::vector<BYTE> attributes(static_cast<size_t>(bytes));
  LONG copied =
      ImmGetCompositionStringW(context, GCS_COMPATTR, attributes.data(), static_cast<DWORD>(bytes));
  for (LONG i = 0; i < copied; ++i) {
    BYTE attribute = attributes[static_cast<size_t>(i)];
    if (attribute == ATTR_TARGET_CONVERTED || attribute == ATTR_CONVERTED ||
        attribute == ATTR_TARGET_NOTCONVERTED) {
      return true;
    }
  }
  return false;
}

// What the input method converts again when it asks for the text
// (IMR_RECONVERTSTRING): the selection.
std::u16string SelectedText(HWND window) {
  DWORD start = 0, end = 0;
  SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  if (start >= end || end > text.size()) return {};
  return std::u16string(text.begin() + start, text.begin() + end);
}

}  // namespace

// However long: its size is asked for first.
std::u16string CompositionString(HIMC context, DWORD index) {
  LONG bytes = ImmGetCompositionStringW(context, index, nullptr, 0);
  if (bytes <= 0) return {};
  std::u16string text(static_cast<size_t>(bytes) / sizeof(char16_t), u'\0');
  LONG copied = ImmGetCompositionStringW(context, index, text.data(), static_cast<DWORD>(bytes));
  if (copied <= 0) return {};
  text.resize(static_cast<size_t>(copied) / sizeof(char16_t));
  return text;
}

bool RunCommitHook(HWND window, WPARAM wParam, LPARAM lParam, std::u16string_view reading,
                   std::u16string_view result) {
  if (!Application->OnMessage) return false;
  ServedCommit served(reading, result);
  TMsg msg{window, WM_IME_COMPOSITION, wParam, lParam};
  bool handled = false;
  Application->OnMessage(msg, handled);
  return handled;
}

bool ImeComposition::Observe(HWND window, WPARAM wParam, LPARAM lParam) {
  ScopedInputContext context(window);
  if ((lParam & GCS_COMPSTR) != 0) {
    std::u16string composition = CompositionString(context.Get(), GCS_COMPSTR);
    // Wine empties the composition just before it commits (measured: an empty
    // GCS_COMPSTR update between 感じ shown and 感じ committed); the
    // composition ends with WM_IME_ENDCOMPOSITION instead.
    if (!composition.empty()) {
      readings_.Show(composition, MarksConversion(context.Get()));
    }
  }
  bool handled = false;
  if ((lParam & GCS_RESULTSTR) != 0) {
    std::u16string result = CompositionString(context.Get(), GCS_RESULTSTR);
    std::u16string reading = CompositionString(context.Get(), GCS_RESULTREADSTR);
    std::u16string rebuilt = readings_.Commit(result);
    if (reading.empty()) reading = rebuilt;
    handled = RunCommitHook(window, wParam, lParam, reading, result);
    if (!handled) result_.assign(result.begin(), result.end());
  }
  return handled;
}

// The input method's own window shows the composition where the edit's caret
// stands, in the edit's font, as if the edit showed it itself.
void ImeComposition::PlaceAtCaret(HWND window) {
  ScopedInputContext context(window);
  COMPOSITIONFORM form{};
  form.dwStyle = CFS_POINT;
  GetCaretPos(&form.ptCurrentPos);
  ImmSetCompositionWindow(context.Get(), &form);
  LOGFONTW font{};
  auto handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  if (handle != nullptr && GetObjectW(handle, sizeof(font), &font) != 0) {
    ImmSetCompositionFontW(context.Get(), &font);
  }
}

bool ImeComposition::TakenByLoop(HWND window, WPARAM wParam, LPARAM lParam) {
  taken_ = true;
  takenHandled_ = Observe(window, wParam, lParam);
  return takenHandled_;
}

bool ImeComposition::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT& result, WNDPROC original) {
  switch (message) {
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
      // Wine often ends the composition, and starts another, before it commits
      // the first (measured with ibus-mozc, three runs in four: ..., 感じ, an
      // empty composition, END, START, an empty composition, the result 感じ,
      // END); the reading stays until a composition is shown again.
      if (message == WM_IME_ENDCOMPOSITION) readings_.End();
      if (message == WM_IME_STARTCOMPOSITION && insertsResult_) PlaceAtCaret(window);
      result = insertsResult_ ? DefWindowProcW(window, message, wParam, lParam)
                              : CallWindowProcW(original, window, message, wParam, lParam);
      return true;
    case WM_IME_REQUEST:
      if (wParam == IMR_RECONVERTSTRING) {
        readings_.Reconvert(ApplicationRecordedReadings().ReadingOf(SelectedText(window)));
      }
      return false;
    case kSystemImeComposition: break;
    default: return false;
  }
  bool handled = false;
  if (std::exchange(taken_, false)) {
    handled = takenHandled_;
  } else {
    // An exception in the hook ends this message's handling: nothing is inserted.
    handled = true;
    Application->Guard([&] { handled = Observe(window, wParam, lParam); });
  }
  if (!insertsResult_) {
    result_.clear();
    result = CallWindowProcW(original, window, message, wParam, lParam);
    return true;
  }
  std::wstring inserted = std::exchange(result_, {});
  if (!handled && !inserted.empty()) {
    SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(inserted.c_str()));
  }
  result = DefWindowProcW(window, message, wParam, lParam & ~kResultParts);
  return true;
}
