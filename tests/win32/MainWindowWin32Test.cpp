// The main window of the Windows backend: its layout as the system reports
// it, its texts, font, focus and keys, its error box and its life.

#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "tests/support/FormAccess.h"
#include "tests/win32/FormDriver.h"
#include "tests/win32/ModalAnswers.h"

namespace {

// A control's rectangle in its parent's client area.
RECT PlacementOf(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::vector<int> Box(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<int> ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

class MainWindow : public testing::Test {
 protected:
  TForm1& form() { return driver_.Form(); }
  FormDriver driver_;
};

TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThem) {
  TForm1& f = form();
  struct Placement {
    const char* name;
    HWND control, parent;
    std::vector<int> box;
  };
  HWND toolWindow = WindowOf(f.ToolWindow971);
  const Placement placements[] = {
      {"Label1", WindowOf(f.Label1), toolWindow, {12, 12, 24, 12}},
      {"Edit_pitch", WindowOf(f.Edit_pitch), toolWindow, {40, 8, 33, 20}},
      {"Label2", WindowOf(f.Label2), toolWindow, {84, 12, 27, 12}},
      {"Edit_Lines", WindowOf(f.Edit_Lines), toolWindow, {116, 8, 45, 20}},
      {"Button_Preview", WindowOf(f.Button_Preview), toolWindow, {192, 4, 73, 25}},
      {"Button_save", WindowOf(f.Button_save), toolWindow, {276, 4, 69, 25}},
      {"Memo_Input", driver_.Memo(), driver_.Window(), {4, 40, 361, 285}},
      {"Dock971", WindowOf(f.Dock971), driver_.Window(), {0, 0, 367, 36}},
      {"ToolWindow971", toolWindow, WindowOf(f.Dock971), {0, 0, 356, 36}},
  };
  for (const Placement& placement : placements) {
    SCOPED_TRACE(placement.name);
    EXPECT_EQ(GetParent(placement.control), placement.parent);
    EXPECT_EQ(Box(PlacementOf(placement.control)), placement.box);
    EXPECT_TRUE(IsWindowVisible(placement.control));
  }
  EXPECT_EQ(ClientSize(toolWindow), (std::vector<int>{352, 32}));
  RECT outer{};
  GetWindowRect(driver_.Window(), &outer);
  EXPECT_EQ(outer.right - outer.left, 375);
  EXPECT_EQ(outer.bottom - outer.top, 349);
  // The dock spans the client area, whatever frame the system draws.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  EXPECT_EQ(ClientSize(driver_.Window()),
            (std::vector<int>{375 - (frame.right - frame.left), 349 - (frame.bottom - frame.top)}));
  LONG_PTR style = GetWindowLongPtrW(driver_.Window(), GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
}

TEST_F(MainWindow, StartsWithItsTextsFontAndSaveDisabled) {
  TForm1& f = form();
  EXPECT_EQ(f.Caption(), "Quillreel");
  EXPECT_EQ(f.Edit_pitch.Text(), "3");
  EXPECT_EQ(f.Edit_Lines.Text(), "10");
  EXPECT_TRUE(f.Button_Preview.Enabled());
  EXPECT_FALSE(f.Button_save.Enabled());
  EXPECT_EQ(f.Memo_Input.Text(), "");
  LONG_PTR memoStyle = GetWindowLongPtrW(driver_.Memo(), GWL_STYLE);
  EXPECT_NE(memoStyle & ES_MULTILINE, 0);
  EXPECT_NE(memoStyle & ES_WANTRETURN, 0);
  // No scroll bars, and long lines wrap at the right edge.
  EXPECT_EQ(memoStyle & (WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL), 0);
  for (HWND control :
       {WindowOf(f.Label1), WindowOf(f.Edit_pitch), WindowOf(f.Label2), WindowOf(f.Edit_Lines),
        WindowOf(f.Button_Preview), WindowOf(f.Button_save), driver_.Memo()}) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW logFont{};
    ASSERT_NE(GetObjectW(font, sizeof(logFont), &logFont), 0);
    EXPECT_EQ(std::wstring(logFont.lfFaceName), L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
    EXPECT_EQ(logFont.lfHeight, -12);
    EXPECT_EQ(logFont.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(logFont.lfWeight, FW_NORMAL);
  }
  // Wine's stand-in for the font has wider letters: a caption still fits its label.
  for (HWND label : {WindowOf(f.Label1), WindowOf(f.Label2)}) {
    wchar_t caption[16] = {};
    int length = GetWindowTextW(label, caption, 16);
    HDC context = GetDC(label);
    HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(context, caption, length, &extent);
    SelectObject(context, previous);
    ReleaseDC(label, context);
    RECT client{};
    GetClientRect(label, &client);
    EXPECT_GT(extent.cx, 0);
    EXPECT_LE(extent.cx, client.right) << length << " characters";
  }
  EXPECT_EQ(TForm1TestAccess::EditTrackers(f), (TForm1TestAccess::Trackers{1, 0, 0}));
}

// Windows' accessibility names an edit by the label just before it among its
// siblings; the focus keeps the form's own order.
TEST_F(MainWindow, EachFieldComesRightAfterItsLabel) {
  TForm1& f = form();
  EXPECT_EQ(GetWindow(WindowOf(f.Edit_pitch), GW_HWNDPREV), WindowOf(f.Label1));
  EXPECT_EQ(GetWindow(WindowOf(f.Edit_Lines), GW_HWNDPREV), WindowOf(f.Label2));
}

TEST_F(MainWindow, TabWalksTheToolbarKeepingTheMemosTextAndCaret) {
  TForm1& f = form();
  EXPECT_EQ(GetFocus(), driver_.Memo());
  FormDriver::Type(L"ab");
  FormDriver::Key(VK_TAB);
  EXPECT_EQ(GetFocus(), WindowOf(f.Button_Preview));
  EXPECT_EQ(f.Memo_Input.Text(), "ab");
  FormDriver::Key(VK_TAB);
  EXPECT_EQ(GetFocus(), WindowOf(f.Edit_pitch));
  // A number field shows its whole text selected, ready to be typed over.
  EXPECT_EQ(Selection(WindowOf(f.Edit_pitch)), (std::pair<DWORD, DWORD>{0, 1}));
  FormDriver::Key(VK_TAB);
  EXPECT_EQ(GetFocus(), WindowOf(f.Edit_Lines));
  // Save is skipped while disabled.
  FormDriver::Key(VK_TAB);
  EXPECT_EQ(GetFocus(), driver_.Memo());
  EXPECT_EQ(Selection(driver_.Memo()), (std::pair<DWORD, DWORD>{2, 2}));
  FormDriver::Type(L"c");
  EXPECT_EQ(f.Memo_Input.Text(), "abc");
  f.Button_save.SetEnabled(true);
  for (int i = 0; i < 4; ++i) FormDriver::Key(VK_TAB);
  EXPECT_EQ(GetFocus(), WindowOf(f.Button_save));
}

TEST_F(MainWindow, EnterBreaksTheLineAndTheMemoReadsByTheWorkListRule) {
  TMemo& memo = form().Memo_Input;
  FormDriver::Type(L"a");
  FormDriver::Key(VK_RETURN);
  EXPECT_EQ(memo.Text(), "a\r\n");
  EXPECT_EQ(memo.SelStart(), 3);
  struct Row {
    const wchar_t* text;
    int32_t count;
    std::vector<std::string> lines;  // Get(-1) to Get(count)
  };
  const Row rows[] = {
      {L"", 0, {"", ""}},
      {L"a", 1, {"", "a", ""}},
      {L"a\r\n", 1, {"", "a", ""}},
      {L"a\r\nb", 2, {"", "a", "b", ""}},
      {L"\u6F22\r\n\r\nx", 3, {"", "\x8A\xBF", "", "x", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(row.text)));
    SetWindowTextW(driver_.Memo(), row.text);
    EXPECT_EQ(memo.Count(), row.count);
    std::vector<std::string> lines;
    for (int32_t i = -1; i <= row.count; ++i) lines.push_back(memo.Get(i));
    EXPECT_EQ(lines, row.lines);
  }
  // The lower end of a selection, in bytes: 漢 counts two, a line break two.
  SetWindowTextW(driver_.Memo(), L"\u6F22\r\nab");
  SendMessageW(driver_.Memo(), EM_SETSEL, 5, 3);
  EXPECT_EQ(memo.SelStart(), 4);
}

TEST_F(MainWindow, EveryChangeOfTheTextRunsOnChangeOnceAndCaretMovesNone) {
  int changes = 0;
  TNotifyEvent analyse = form().Memo_Input.OnChange;
  form().Memo_Input.OnChange = [&](TObject* sender) {
    ++changes;
    analyse(sender);
  };
  FormDriver::Type(L"ab");
  EXPECT_EQ(changes, 2);
  FormDriver::Key(VK_LEFT);
  FormDriver::Key(VK_HOME);
  EXPECT_EQ(changes, 2);
  // Typed over with the same character: a change all the same.
  SendMessageW(driver_.Memo(), EM_SETSEL, 0, 1);
  FormDriver::Type(L"a");
  EXPECT_EQ(changes, 3);
  FormDriver::Key(VK_BACK);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(form().Memo_Input.Text(), "b");
}

TEST_F(MainWindow, ResizingOnlyWidensTheDock) {
  SetWindowPos(driver_.Window(), nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Box(PlacementOf(WindowOf(form().Dock971)))[2], ClientSize(driver_.Window())[0]);
  EXPECT_EQ(Box(PlacementOf(driver_.Memo())), (std::vector<int>{4, 40, 361, 285}));
  EXPECT_EQ(Box(PlacementOf(WindowOf(form().Button_save))), (std::vector<int>{276, 4, 69, 25}));
}

TEST_F(MainWindow, FailedHandlerShowsOneErrorBoxAndTheProgramGoesOn) {
  form().Edit_pitch.SetText("x");
  std::vector<ShownBox> boxes =
      RunAnsweringModals([&] { FormDriver::Click(form().Button_Preview); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Quillreel");
  EXPECT_EQ(boxes[0].text,
            "'x' \xE3\x81\xAF\xE6\x95\xB4\xE6\x95\xB0\xE3\x81\xA7\xE3\x81\xAF"
            "\xE3\x81\x82\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93.");
  EXPECT_TRUE(boxes[0].errorIcon);
  EXPECT_EQ(boxes[0].buttonCount, 1);
  form().Edit_pitch.SetText("1");
  EXPECT_TRUE(RunAnsweringModals([&] { FormDriver::Click(form().Button_Preview); }).empty());
  EXPECT_TRUE(form().Button_save.Enabled());
}

// The whole address space taken but for the last pieces given back, a
// little more than left bytes of it, and the rest given back when this ends.
// Wine keeps ranges that no walk of VirtualQuery shows free for large
// requests, so all is taken first.
class AddressSpaceTaken {
 public:
  explicit AddressSpaceTaken(SIZE_T left) {
    for (SIZE_T chunk = SIZE_T{64} << 20; chunk >= SIZE_T{64} << 10;) {
      void* taken = VirtualAlloc(nullptr, chunk, MEM_RESERVE, PAGE_NOACCESS);
      if (taken == nullptr) {
        chunk /= 2;
      } else {
        taken_.push_back({taken, chunk});
      }
    }
    for (SIZE_T given = 0; given < left && !taken_.empty(); taken_.pop_back()) {
      given += taken_.back().second;
      VirtualFree(taken_.back().first, 0, MEM_RELEASE);
    }
  }
  ~AddressSpaceTaken() {
    for (auto [taken, bytes] : taken_) VirtualFree(taken, 0, MEM_RELEASE);
  }
  static SIZE_T Free() {
    SIZE_T free = 0;
    MEMORY_BASIC_INFORMATION region;
    for (char* next = nullptr; VirtualQuery(next, &region, sizeof region) != 0;) {
      if (region.State == MEM_FREE) free += region.RegionSize;
      char* after = static_cast<char*>(region.BaseAddress) + region.RegionSize;
      if (after <= next) break;
      next = after;
    }
    return free;
  }

 private:
  std::vector<std::pair<void*, SIZE_T>> taken_;
};

// A 32-bit process has 2 GiB of addresses or less: a page far below the
// document's own limit that what is left of them cannot hold (about 400 MB of
// spacer lines with their index, in some 200 MiB of free addresses) is refused before a
// line of it is written, and the run then previews as usual.
TEST_F(MainWindow, PageBeyondTheAddressSpaceLeftIsRefused) {
  for (auto [code, reading, result] :
       {std::array<const char*, 3>{"2", "\x82\xE6\x82\xDD", "\x8E\x9A"}}) {
    for (WorkList* column : {&form().Memo_Analysed, &form().Memo_Code}) column->Add(code);
    form().Memo_Type.Add(reading);
    form().Memo_Letters.Add(result);
  }
  form().Edit_pitch.SetText("1");
  form().Edit_Lines.SetText("10000000");
  {
    AddressSpaceTaken taken(SIZE_T{192} << 20);
    ASSERT_LT(AddressSpaceTaken::Free(), SIZE_T{320} << 20);
    std::vector<ShownBox> boxes =
        RunAnsweringModals([&] { FormDriver::Click(form().Button_Preview); });
    ASSERT_EQ(boxes.size(), 1u);
    // "メモリが不足しています."
    EXPECT_EQ(boxes[0].text,
              "\xE3\x83\xA1\xE3\x83\xA2\xE3\x83\xAA\xE3\x81\x8C\xE4\xB8\x8D\xE8\xB6\xB3"
              "\xE3\x81\x97\xE3\x81\xA6\xE3\x81\x84\xE3\x81\xBE\xE3\x81\x99.");
    EXPECT_EQ(form().Memo_Html.Text(), "");
    EXPECT_EQ(form().Memo_Preview.Text(), "");
    EXPECT_FALSE(form().Button_save.Enabled());
  }
  form().Edit_Lines.SetText("100");
  EXPECT_TRUE(RunAnsweringModals([&] { FormDriver::Click(form().Button_Preview); }).empty());
  EXPECT_TRUE(form().Button_save.Enabled());
}

TEST(StartUp, ClosingTheWindowEndsTheLoopWithStatusZero) {
  int status = -1;
  std::vector<ShownBox> boxes = RunAnsweringModals([&] {
    status = StartUp(*Application, [] {
      Application->CreateForm(Form1);
      PostMessageW(WindowOf(*Form1), WM_CLOSE, 0, 0);
    });
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(boxes.empty());
}

TEST(StartUp, ExceptionThatEscapesIsShownAndTheStatusIsZero) {
  int status = -1;
  std::vector<ShownBox> boxes = RunAnsweringModals(
      [&] { status = StartUp(*Application, [] { throw Exception("\x8A\xBF"); }); });
  EXPECT_EQ(status, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "\xE6\xBC\xA2.");  // 漢 and the full stop
}

}  // namespace
