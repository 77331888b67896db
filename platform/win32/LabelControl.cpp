/*
 * Keeps a label's caption within its width by narrowing the font. A new font, text or size leads
 * to the same fitting step, which measures the caption in the form's font and gives the label that
 * font or a condensed copy. The form's font is only remembered, while the control holds the copy
 * itself.
 */
#include "platform/win32/LabelControl.h"

#include <algorithm>
#include <string>

namespace {

struct TextWidth {
  int caption;
  int averageCharacter;
};

TextWidth MeasureIn(HWND label, HFONT font, const std::wstring& caption) {
  HDC context = GetDC(label);
  HGDIOBJ previous = SelectObject(context, font);
  SIZE extent{};
  GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(label, context);
  return {extent.cx, metrics.tmAveCharWidth};
}

std::wstring CaptionOf(HWND label) {
  // One extra character makes room for the terminator; the count copied, which excludes it, then
  // trims the string.
  std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
  caption.resize(
      static_cast<size_t>(GetWindowTextW(label, caption.data(), static_cast<int>(caption.size()))));
  return caption;
}

}  // namespace

LabelControl::LabelControl(HWND parent)
    : NativeControl(0, L"STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, parent) {}

bool LabelControl::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SETFONT:
      formFont_ = reinterpret_cast<HFONT>(wParam);
      FitCaption();
      result = 0;
      return true;
    case WM_SETTEXT:
      // The text is stored first, because FitCaption reads the caption back from the window.
      result = CallOriginal(message, wParam, lParam);
      FitCaption();
      return true;
    case WM_SIZE: FitCaption(); return false;
  }
  return false;
}

void LabelControl::FitCaption() {
  if (formFont_ == nullptr) return;
  RECT client{};
  GetClientRect(Window(), &client);
  TextWidth width = MeasureIn(Window(), formFont_, CaptionOf(Window()));
  HFONT font = formFont_;
  LOGFONTW condensed{};
  if (width.caption > client.right && client.right > 0 && width.averageCharacter > 0 &&
      GetObjectW(formFont_, sizeof condensed, &condensed) != 0) {
    // An average width of 8, a 90 pixel label and a 120 pixel caption give 8 * 90 / 120 = 6. The
    // minimum is 1 because a width of 0 would select the font's default width.
    condensed.lfWidth = std::max<LONG>(1, width.averageCharacter * client.right / width.caption);
    ScopedFont cut(CreateFontIndirectW(&condensed));
    if (cut.Get() != nullptr) font = cut.Get();
    // The label still draws in the old cut until it takes the new one.
    CallOriginal(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    condensed_ = std::move(cut);
    return;
  }
  CallOriginal(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  condensed_ = ScopedFont();
}
