#pragma once

#include "platform/win32/Win32Api.h"

// Keeps an edit's caret and selection off the middle of a surrogate pair, so
// that a character beyond the BMP (🍣, 😍) is stepped over, selected and
// deleted whole. Wine's edit does all of it by UTF-16 unit (measured with
// Wine 8: Left from after 😍 stops between its halves and a kana typed there
// splits it, BackSpace after it or Delete before it takes one half, a click
// on the right half of its picture lands between the halves).
class PairSelection {
 public:
  // Before the edit's own deletion of one character, backward (BackSpace,
  // Shift+Delete) or forward (Delete): with nothing selected, selects the
  // pair that it would split.
  static void WidenDeletion(HWND edit, bool backward);

  // Notes the selection before a key or a click reaches the edit.
  explicit PairSelection(HWND edit);
  // After it: an end that stands inside a pair moves before it (backward,
  // as Left, Up, Home and PageUp move) or after it, the caret staying the
  // end that moved.
  void KeepOffPairs(bool backward) const;

 private:
  HWND edit_;
  DWORD start_ = 0, end_ = 0;
};
