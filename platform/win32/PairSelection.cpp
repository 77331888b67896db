/*
 * Uses EM_SETSEL to keep both halves of a surrogate pair on one side of each selection end,
 * reading the ends and text afresh from the window. WidenDeletion runs before the edit deletes. A
 * PairSelection is made before the edit handles a message and KeepOffPairs called after it,
 * because comparing the two selections shows which end moved.
 */
#include "platform/win32/PairSelection.h"

#include <string>

namespace {

struct Ends {
  DWORD start = 0, end = 0;
};

Ends SelectionOf(HWND edit) {
  Ends ends;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&ends.start),
               reinterpret_cast<LPARAM>(&ends.end));
  return ends;
}

std::wstring TextOf(HWND edit) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Whether a pair stands at position, its low half at position + 1.
bool PairAt(const std::wstring& text, size_t position) {
  return position + 1 < text.size() && IS_SURROGATE_PAIR(text[position], text[position + 1]);
}

}  // namespace

void PairSelection::WidenDeletion(HWND edit, bool backward) {
  Ends ends = SelectionOf(edit);
  if (ends.start != ends.end) return;
  std::wstring text = TextOf(edit);
  DWORD caret = ends.start;
  // With a pair at units 1 and 2, a caret at 3 selects from 3 back to 1.
  if (backward && caret >= 2 && PairAt(text, caret - 2)) {
    SendMessageW(edit, EM_SETSEL, caret, caret - 2);
  } else if (!backward && PairAt(text, caret)) {
    SendMessageW(edit, EM_SETSEL, caret, caret + 2);
  }
}

PairSelection::PairSelection(HWND edit) : edit_(edit) {
  Ends ends = SelectionOf(edit);
  start_ = ends.start;
  end_ = ends.end;
}

void PairSelection::KeepOffPairs(bool backward) const {
  Ends now = SelectionOf(edit_);
  if (now.start == start_ && now.end == end_) return;
  std::wstring text = TextOf(edit_);
  auto off = [&](DWORD position) -> DWORD {
    // With a pair at 1 and 2, position 2 becomes 1 backward or 3 forward.
    if (position == 0 || !PairAt(text, position - 1)) return position;
    return backward ? position - 1 : position + 1;
  };
  DWORD start = off(now.start), end = off(now.end);
  if (start == now.start && end == now.end) return;
  // EM_SETSEL puts the caret at its second end.
  bool caretAtStart = now.start != start_ && now.end == end_;
  // EM_GETSEL gives the lower end first, wherever the caret is, so the caret is taken to be at the
  // start only when that end alone moved.
  if (caretAtStart) {
    SendMessageW(edit_, EM_SETSEL, end, start);
  } else {
    SendMessageW(edit_, EM_SETSEL, start, end);
  }
}
