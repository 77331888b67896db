// Characters beyond the BMP in the entry memo on the Windows backend: keys
// and clicks never leave the caret or an end of the selection between the two
// halves of a surrogate pair, so the memo never holds a lone surrogate.

#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/win32/FormDriver.h"

namespace {

// a 🍣 b 😍 c: the pairs stand at 1-2 and 4-5.
const std::wstring kText = L"a\U0001F363b\U0001F60Dc";

std::wstring MemoText(HWND memo) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(memo)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(memo, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool HoldsLoneSurrogate(const std::wstring& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1])) {
      ++i;
    } else if (IS_HIGH_SURROGATE(text[i]) || IS_LOW_SURROGATE(text[i])) {
      return true;
    }
  }
  return false;
}

using Selection = std::pair<DWORD, DWORD>;

Selection SelectionOf(HWND memo) {
  DWORD start = 0, end = 0;
  SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// A key pressed while a modifier (0 for none) is held down.
void KeyWith(UINT modifier, UINT key) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  if (modifier != 0) state[modifier] = 0x80;
  SetKeyboardState(state);
  FormDriver::Key(key);
  if (modifier != 0) state[modifier] = 0;
  SetKeyboardState(state);
}

// A form whose memo holds kText, and which notes every change that left a
// lone surrogate in the memo.
struct PairsForm {
  PairsForm() {
    TNotifyEvent analyse = form().Memo_Input.OnChange;
    form().Memo_Input.OnChange = [this, analyse](TObject* sender) {
      if (HoldsLoneSurrogate(MemoText(Memo()))) ++loneSurrogates;
      analyse(sender);
    };
    SetWindowTextW(Memo(), kText.c_str());
  }
  TForm1& form() { return driver.Form(); }
  HWND Memo() const { return driver.Memo(); }

  FormDriver driver;
  int loneSurrogates = 0;
};

TEST(MemoPairs, KeysStepAndDeleteWholePairs) {
  struct Row {
    const char* name;
    DWORD anchor, caret;  // the selection before the key
    UINT modifier, key;
    std::wstring text;
    Selection selection;
  };
  const Row rows[] = {
      {"Left onto 😍", 6, 6, 0, VK_LEFT, kText, {4, 4}},
      {"Left onto 🍣", 3, 3, 0, VK_LEFT, kText, {1, 1}},
      {"Right over 🍣", 1, 1, 0, VK_RIGHT, kText, {3, 3}},
      {"Right over 😍", 4, 4, 0, VK_RIGHT, kText, {6, 6}},
      {"Shift+Left over 😍", 6, 6, VK_SHIFT, VK_LEFT, kText, {4, 6}},
      {"Shift+Right over 🍣", 1, 1, VK_SHIFT, VK_RIGHT, kText, {1, 3}},
      {"Shift+Left shrinking a selection", 0, 6, VK_SHIFT, VK_LEFT, kText, {0, 4}},
      {"Shift+Right shrinking a selection", 7, 1, VK_SHIFT, VK_RIGHT, kText, {3, 7}},
      {"BackSpace after 😍", 6, 6, 0, VK_BACK, L"a\U0001F363bc", {4, 4}},
      {"BackSpace after 🍣", 3, 3, 0, VK_BACK, L"ab\U0001F60Dc", {1, 1}},
      {"Delete before 🍣", 1, 1, 0, VK_DELETE, L"ab\U0001F60Dc", {1, 1}},
      {"Delete before 😍", 4, 4, 0, VK_DELETE, L"a\U0001F363bc", {4, 4}},
      // Wine's edit deletes backward on Shift+Delete and to the line's end on
      // Control+Delete (measured).
      {"Shift+Delete after 😍", 6, 6, VK_SHIFT, VK_DELETE, L"a\U0001F363bc", {4, 4}},
      {"Control+Delete before 😍", 4, 4, VK_CONTROL, VK_DELETE, L"a\U0001F363b", {4, 4}},
      // A selection is deleted as it stands.
      {"BackSpace on a selection", 3, 4, 0, VK_BACK, L"a\U0001F363\U0001F60Dc", {3, 3}},
      {"Delete on a selection", 4, 3, 0, VK_DELETE, L"a\U0001F363\U0001F60Dc", {3, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PairsForm f;
    SendMessageW(f.Memo(), EM_SETSEL, row.anchor, row.caret);
    KeyWith(row.modifier, row.key);
    EXPECT_EQ(MemoText(f.Memo()), row.text);
    EXPECT_EQ(SelectionOf(f.Memo()), row.selection);
    EXPECT_EQ(f.loneSurrogates, 0);
  }
}

// A kana typed where Left has put the caret goes before the pair, whole: the
// caption counts 🍣 and 😍 as their character references (9 bytes each) and
// て as 2; the text, set at once, left the caret at 0 before.
TEST(MemoPairs, KanaTypedAfterLeftGoesBeforeThePair) {
  PairsForm f;
  SetWindowTextW(f.Memo(), L"\U0001F363\u304C\u3060\u3044\u3059\u304D\u3060\U0001F60D");
  SendMessageW(f.Memo(), EM_SETSEL, 10, 10);
  KeyWith(0, VK_LEFT);
  SendComposition(f.Memo(), {{}, {}, L"\u3066", L"\u3066"});
  EXPECT_EQ(MemoText(f.Memo()), L"\U0001F363\u304C\u3060\u3044\u3059\u304D\u3060\u3066\U0001F60D");
  EXPECT_EQ(f.form().Caption(), "1, 16, 11  1, 15, 0");
  EXPECT_EQ(f.loneSurrogates, 0);
}

// Clicks and a drag, at a quarter and at three quarters of 😍's width.
TEST(MemoPairs, ClicksLandBeforeOrAfterAPair) {
  PairsForm f;
  LRESULT before = SendMessageW(f.Memo(), EM_POSFROMCHAR, 4, 0);
  LRESULT after = SendMessageW(f.Memo(), EM_POSFROMCHAR, 6, 0);
  int left = static_cast<short>(LOWORD(before));
  int right = static_cast<short>(LOWORD(after));
  int y = static_cast<short>(HIWORD(before)) + 4;
  ASSERT_GT(right, left);
  auto at = [y](int x) { return MAKELPARAM(x, y); };
  int quarter = left + (right - left) / 4;
  int threeQuarters = left + (right - left) * 3 / 4;
  struct Row {
    const char* name;
    int x;
    Selection selection;
  };
  const Row clicks[] = {
      {"left half", quarter, {4, 4}},
      {"right half", threeQuarters, {6, 6}},
  };
  for (const Row& row : clicks) {
    SCOPED_TRACE(row.name);
    PostMessageW(f.Memo(), WM_LBUTTONDOWN, MK_LBUTTON, at(row.x));
    PostMessageW(f.Memo(), WM_LBUTTONUP, 0, at(row.x));
    ProcessPendingMessages();
    EXPECT_EQ(SelectionOf(f.Memo()), row.selection);
  }
  // From before a to the right half of 😍.
  PostMessageW(f.Memo(), WM_LBUTTONDOWN, MK_LBUTTON, at(1));
  PostMessageW(f.Memo(), WM_MOUSEMOVE, MK_LBUTTON, at(threeQuarters));
  PostMessageW(f.Memo(), WM_LBUTTONUP, 0, at(threeQuarters));
  ProcessPendingMessages();
  EXPECT_EQ(SelectionOf(f.Memo()), (Selection{0, 6}));
  PostMessageW(f.Memo(), WM_LBUTTONDBLCLK, MK_LBUTTON, at(threeQuarters));
  PostMessageW(f.Memo(), WM_LBUTTONUP, 0, at(threeQuarters));
  ProcessPendingMessages();
  Selection word = SelectionOf(f.Memo());
  EXPECT_NE(word.first, 2u);
  EXPECT_NE(word.first, 5u);
  EXPECT_NE(word.second, 2u);
  EXPECT_NE(word.second, 5u);
  EXPECT_EQ(f.loneSurrogates, 0);
}

}  // namespace
