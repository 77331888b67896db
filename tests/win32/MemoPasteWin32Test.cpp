// Pasting into the entry memo on the Windows backend: text put on the real
// clipboard by this program, as any Windows program puts it, and pasted with
// the keys and messages that the edit pastes on.

#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/win32/FormDriver.h"

namespace {

void PutOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
  CloseClipboard();
}

void EmptyTheClipboard(HWND owner) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  CloseClipboard();
}

// A key pressed while a modifier is held down, as the thread's keyboard
// state tells the edit and the translation of keys into characters.
void KeyWith(UINT modifier, UINT key) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[modifier] = 0x80;
  SetKeyboardState(state);
  FormDriver::Key(key);
  state[modifier] = 0;
  SetKeyboardState(state);
}

// A fresh form whose memo counts its changes on top of the form's own
// handling of them.
struct CountingForm {
  CountingForm() {
    TNotifyEvent analyse = form().Memo_Input.OnChange;
    form().Memo_Input.OnChange = [this, analyse](TObject* sender) {
      ++changes;
      analyse(sender);
    };
  }
  TForm1& form() { return driver.Form(); }
  HWND Memo() const { return driver.Memo(); }
  LRESULT ShownLines() const { return SendMessageW(driver.Memo(), EM_GETLINECOUNT, 0, 0); }

  FormDriver driver;
  int changes = 0;
};

// Pasted as it stands, Wine's edit shows x LF y LF as three lines that count
// as one (caption 1, 2, 2), x CR y as one line, ab CR CR LF cd as two, the
// first counting the CR (measured). Every break is now the CR LF that the
// lines are counted by, and the edit shows what they count.
TEST(MemoPaste, EveryLineBreakIsPastedAsCrLfInOneChange) {
  struct Row {
    const wchar_t* name;
    std::wstring clipboard;
    std::string memo;
    LRESULT shownLines;
    std::string caption;
  };
  const Row rows[] = {
      {L"LF only", L"x\ny\n", "x\r\ny\r\n", 3, "2, 0, 3  1, 0, 0"},
      {L"CR only", L"x\ry", "x\r\ny", 2, "2, 0, 2  1, 0, 0"},
      {L"mixed", L"a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd", 4, "4, 0, 5  1, 0, 0"},
      {L"CR before CR LF", L"ab\r\r\ncd", "ab\r\n\r\ncd", 3, "3, 1, 4  1, 0, 0"},
      {L"kanji", L"\u6F22\n\u5B57", "\x8A\xBF\r\n\x8E\x9A", 2, "2, 1, 3  1, 0, 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(row.name)));
    CountingForm f;
    PutOnClipboard(f.driver.Window(), row.clipboard);
    KeyWith(VK_CONTROL, 'V');
    EXPECT_EQ(f.form().Memo_Input.Text(), row.memo);
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(f.ShownLines(), row.shownLines);
    EXPECT_EQ(f.form().Caption(), row.caption);
  }
}

TEST(MemoPaste, EveryWayOfPastingDoesTheSame) {
  CountingForm f;
  struct Way {
    const char* name;
    std::function<void()> paste;
  };
  const Way ways[] = {
      {"Ctrl+V", [] { KeyWith(VK_CONTROL, 'V'); }},
      // Wine's edit pastes on it without a WM_PASTE.
      {"Shift+Insert", [] { KeyWith(VK_SHIFT, VK_INSERT); }},
      // What the edit's own menu sends for its Paste.
      {"WM_PASTE", [&f] { SendMessageW(f.Memo(), WM_PASTE, 0, 0); }},
  };
  PutOnClipboard(f.driver.Window(), L"a\nb");
  std::string expected;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    int before = f.changes;
    way.paste();
    expected += "a\r\nb";
    EXPECT_EQ(f.form().Memo_Input.Text(), expected);
    EXPECT_EQ(f.changes, before + 1);
  }
}

TEST(MemoPaste, PasteIsOneChangeEvenOverTheSameTextAndUndoTakesItBack) {
  CountingForm f;
  FormDriver::Type(L"ab");
  PutOnClipboard(f.driver.Window(), L"ab");
  SendMessageW(f.Memo(), EM_SETSEL, 0, 2);
  int before = f.changes;
  KeyWith(VK_CONTROL, 'V');
  EXPECT_EQ(f.form().Memo_Input.Text(), "ab");
  EXPECT_EQ(f.changes, before + 1);
  PutOnClipboard(f.driver.Window(), L"\n");
  KeyWith(VK_CONTROL, 'V');
  EXPECT_EQ(f.form().Memo_Input.Text(), "ab\r\n");
  EXPECT_EQ(f.ShownLines(), 2);
  // One Undo takes the whole paste back (Wine's edit reports that as two
  // changes, measured).
  KeyWith(VK_CONTROL, 'Z');
  EXPECT_EQ(f.form().Memo_Input.Text(), "ab");
}

TEST(MemoPaste, NothingIsPastedWithoutTextOnTheClipboard) {
  CountingForm f;
  FormDriver::Type(L"ab");
  EmptyTheClipboard(f.driver.Window());
  int before = f.changes;
  KeyWith(VK_CONTROL, 'V');
  SendMessageW(f.Memo(), WM_PASTE, 0, 0);
  EXPECT_EQ(f.form().Memo_Input.Text(), "ab");
  EXPECT_EQ(f.changes, before);
}

}  // namespace
