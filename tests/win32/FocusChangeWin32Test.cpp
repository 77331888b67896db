// A composition left open when the focus moves, on the Windows backend: the
// composition is injected into the real input context, the focus moves as a
// click moves it, Wine's own input method completes it, and what the X input
// method sends after its reset is sent as Wine 8 sends it (measured with
// ibus-mozc and fcitx5-mozc through XIM, tests/wine/focus_e2e_wine.sh).

#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/FormDriver.h"

namespace {

std::vector<BYTE> Input(size_t length) { return std::vector<BYTE>(length, ATTR_INPUT); }

// Every entry of the log, its four columns joined by "|".
std::vector<std::string> Log(TForm1& form) {
  std::vector<std::string> entries;
  for (int32_t k = 0; k < form.Memo_Code.Count(); ++k) {
    entries.push_back(form.Memo_Analysed.Get(k) + "|" + form.Memo_Code.Get(k) + "|" +
                      form.Memo_Type.Get(k) + "|" + form.Memo_Letters.Get(k));
  }
  return entries;
}

bool Composing(HWND window) {
  HIMC context = ImmGetContext(window);
  LONG bytes = ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0);
  ImmReleaseContext(window, context);
  return bytes > 0;
}

const wchar_t kKanjiTyped[] = L"\u304B\u3093\u3058";
const std::string kKanji = "\x82\xA9\x82\xF1\x82\xB6";  // かんじ
const std::string kKanjiResult = "\x8A\xB4\x82\xB6";    // 感じ
const std::string kArrows3 = "\x81\xA9\x81\xA9\x81\xA9";

std::string Entry(const std::string& reading, const std::string& arrows,
                  const std::string& result) {
  return reading + arrows + result + "|" + std::to_string(reading.size() / 2) + "|" + reading +
         "|" + result;
}

// ibus answers the reset of its X input context from the X event queue: the
// composition emptied and ended, then what it held committed once more.
void SendResetAnswerOfIbus(HWND focused, const std::wstring& held) {
  SendComposition(focused, {});
  SendMessageW(focused, WM_IME_ENDCOMPOSITION, 0, 0);
  SendMessageW(focused, WM_IME_STARTCOMPOSITION, 0, 0);
  SendComposition(focused, {{}, {}, held, {}});
  SendMessageW(focused, WM_IME_ENDCOMPOSITION, 0, 0);
}

using Control = HWND (*)(TForm1&);
HWND MemoOf(TForm1& f) { return WindowOf(f.Memo_Input); }
HWND LoopOf(TForm1& f) { return WindowOf(f.Edit_pitch); }
HWND LinesOf(TForm1& f) { return WindowOf(f.Edit_Lines); }
HWND PreviewOf(TForm1& f) { return WindowOf(f.Button_Preview); }

// Typed and left open, then a click elsewhere: the text is committed where it
// was typed and recorded there once, the input method's second commit of it
// goes nowhere, and the control clicked into keeps its text.
TEST(FocusChange, OpenCompositionIsCommittedWhereItWasTyped) {
  struct Row {
    const char* name;
    Control from, to;
    std::wstring shown;  // the last composition: the reading or a candidate
    std::string committed;
  };
  const Row rows[] = {
      {"memo to Loop", MemoOf, LoopOf, kKanjiTyped, kKanji},
      {"a candidate, memo to Preview", MemoOf, PreviewOf, L"\u611F\u3058", kKanjiResult},
      {"Lines to the memo", LinesOf, MemoOf, kKanjiTyped, kKanji},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FormDriver driver;
    TForm1& f = driver.Form();
    HWND from = row.from(f);
    HWND to = row.to(f);
    SetFocus(from);
    if (from != driver.Memo()) SetWindowTextW(from, L"");
    SendTyping(from, kKanjiTyped);
    SendComposition(from, {row.shown, Input(row.shown.size()), {}, {}});
    SetFocus(to);
    ProcessPendingMessages();
    EXPECT_EQ(GetFocus(), to);
    EXPECT_FALSE(Composing(to));
    SendResetAnswerOfIbus(to, row.shown);
    EXPECT_EQ(Log(f), (std::vector<std::string>{Entry(kKanji, kArrows3, row.committed)}));
    std::string chars = std::to_string(row.committed.size() / 2);
    if (from == driver.Memo()) {
      EXPECT_EQ(f.Memo_Input.Text(), row.committed);
      // Re-synced to the memo still empty, then the commit lengthened it.
      EXPECT_EQ(f.Caption(), "1, " + chars + ", " + chars + "  0, 0, 0");
      EXPECT_EQ(f.Edit_pitch.Text(), "3");
    } else {
      EXPECT_EQ(f.Edit_Lines.Text(), row.committed);
      EXPECT_EQ(f.Memo_Input.Text(), "");
      EXPECT_EQ(f.Caption(), "Quillreel");
    }
  }
}

// fcitx5 only empties and ends its composition at the reset; the same text
// typed again in the control clicked into is a conversion of its own.
TEST(FocusChange, SameTextTypedAfterwardsIsCommittedAgain) {
  FormDriver driver;
  TForm1& f = driver.Form();
  HWND loop = WindowOf(f.Edit_pitch);
  SendTyping(driver.Memo(), kKanjiTyped);
  SetWindowTextW(loop, L"");
  SetFocus(loop);
  ProcessPendingMessages();
  SendComposition(loop, {});
  SendMessageW(loop, WM_IME_ENDCOMPOSITION, 0, 0);
  SendTyping(loop, kKanjiTyped);
  SendComposition(loop, {{}, {}, kKanjiTyped, {}});
  EXPECT_EQ(Log(f), (std::vector<std::string>{Entry(kKanji, kArrows3, kKanji),
                                              Entry(kKanji, kArrows3, kKanji)}));
  EXPECT_EQ(f.Memo_Input.Text(), kKanji);
  EXPECT_EQ(f.Edit_pitch.Text(), kKanji);
}

// A composition emptied and ended before the focus moves is over.
TEST(FocusChange, NothingComposedCommitsNothing) {
  FormDriver driver;
  TForm1& f = driver.Form();
  SendTyping(driver.Memo(), L"\u304B");
  SendComposition(driver.Memo(), {});
  SendMessageW(driver.Memo(), WM_IME_ENDCOMPOSITION, 0, 0);
  SetFocus(WindowOf(f.Edit_pitch));
  ProcessPendingMessages();
  FormDriver::Key(VK_TAB);
  EXPECT_EQ(Log(f), std::vector<std::string>{});
  EXPECT_EQ(f.Caption(), "Quillreel");
  EXPECT_EQ(f.Edit_pitch.Text(), "3");
}

}  // namespace
