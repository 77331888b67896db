/*
 * Builds the main window: the constructor creates each control inside its parent, lays it out,
 * joins its events to the form's methods, then sets the edit trackers and the application's
 * message hook. Accessible names and descriptions follow the captions and handlers, in English and
 * in CP932 Japanese. From then on events drive the window: a change in the memo, a click on either
 * button, or a message that the application hands to AppMessage. The destructor has just the hook
 * to undo, because that is kept outside the form.
 */
#include "app/Form1.h"

// Starts as null. main names it in its CreateForm call, while the benchmark constructs forms
// directly and leaves it alone.
TForm1* Form1 = nullptr;

namespace {
// "ＭＳ Ｐゴシック"
const std::string kFontName = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
constexpr int kFontPixels = 12;
}  // namespace

// Members are constructed in the order the class declares them, whatever the order of this list.
// Dock971 must therefore stay declared before ToolWindow971, and that before the labels, edits and
// buttons that take it as parent. Memo_Html is the one list given a byte limit, 1 GiB.
TForm1::TForm1()
    : TForm("Form1"),
      Dock971(*this, "Dock971", 36),
      ToolWindow971(Dock971, "ToolWindow971", 352, 32),
      Label1(ToolWindow971, "Label1"),
      Edit_pitch(ToolWindow971, "Edit_pitch"),
      Label2(ToolWindow971, "Label2"),
      Edit_Lines(ToolWindow971, "Edit_Lines"),
      Button_Preview(ToolWindow971, "Button_Preview"),
      Button_save(ToolWindow971, "Button_save"),
      Memo_Input(*this, "Memo_Input"),
      Memo_Html(kDocumentByteLimit),
      SaveDialog(*this, "SaveDialog") {
  SetCaption("Quillreel");
  SetOuterSizeCentred(375, 349);
  SetFont(kFontName, kFontPixels);
  ToolWindow971.SetCaption("ToolWindow971");
  // The toolbar is laid out by hand from left to right: this label ends at 12 + 24 = 36 and its
  // edit starts at 40. The last button ends at 276 + 69 = 345, inside the tool window's 352, so a
  // wider control means moving those after it.
  Label1.SetBounds(12, 12, 24, 12);
  Label1.SetCaption("Loop");
  Edit_pitch.SetBounds(40, 8, 33, 20);
  Edit_pitch.SetText("3");
  Label2.SetBounds(84, 12, 27, 12);
  Label2.SetCaption("Lines");
  Edit_Lines.SetBounds(116, 8, 45, 20);
  Edit_Lines.SetText("10");
  Button_Preview.SetBounds(192, 4, 73, 25);
  Button_Preview.SetCaption("Preview");
  // The handlers capture this, so the form has to stay at one address for as long as its controls
  // can raise events.
  Button_Preview.OnClick = [this](TObject* sender) { Button_PreviewClick(sender); };
  Button_save.SetBounds(276, 4, 69, 25);
  Button_save.SetCaption("Save");
  // No page exists yet for Save to store.
  Button_save.SetEnabled(false);
  Button_save.OnClick = [this](TObject* sender) { Button_saveClick(sender); };
  Memo_Input.SetBounds(4, 40, 361, 285);
  Memo_Input.OnChange = [this](TObject* sender) { Memo_InputChange(sender); };
  // The keyboard goes from the memo straight to Preview and reaches Save last, which differs from
  // the order on screen.
  SetTabOrder({&Memo_Input, &Button_Preview, &Edit_pitch, &Edit_Lines, &Button_save});
  SetActiveControl(Memo_Input);
  DescribeForAssistiveTechnology();

  ReadingText.clear();
  ResultText.clear();
  Application->OnMessage = [this](TMsg& msg, bool& handled) { AppMessage(msg, handled); };
  // An empty memo counts as one line with no characters and the caret at its start, so the first
  // edit is compared with 1, 0 and 0.
  PrevLineCount = 1;
  PrevLastLineChars = 0;
  PrevCaretChars = 0;
}

// The Japanese texts are CP932 bytes; the comment above each pair gives them.
void TForm1::DescribeForAssistiveTechnology() {
  // The Japanese strings below are cut in odd places on purpose. A hex escape takes in every hex
  // digit that follows it, so a byte written as a plain letter from A to F must begin a new
  // literal: "\x81" "F" is two bytes, but joined it would be one escape out of range.
  Label1.SetAccessibleLabelFor(Edit_pitch);
  Label2.SetAccessibleLabelFor(Edit_Lines);
  // 記録する文章
  // IME をオンにして入力します。変換も削除も改行も、すべて記録されます。
  Memo_Input.SetAccessibleText(
      {"Text to record",
       "Type with the input method on: every conversion, deletion and new line is recorded."},
      {"\x8bL\x98^\x82\xb7\x82\xe9\x95\xb6\x8f\xcd",
       "IME "
       "\x82\xf0\x83I\x83\x93\x82\xc9\x82\xb5\x82\xc4\x93\xfc\x97\xcd\x82\xb5\x82\xdc\x82\xb7\x81"
       "B\x95\xcf\x8a\xb7\x82\xe0\x8d\xed\x8f\x9c\x82\xe0\x89\xfc\x8ds\x82\xe0\x81"
       "A\x82\xb7\x82\xd7\x82\xc4\x8bL\x98^\x82\xb3\x82\xea\x82\xdc\x82\xb7\x81"
       "B"});
  // Loop：1 コマあたりの書き込み数
  // 文章の一つの状態を、ページ上でいくつの書き込みにするか。多いほど再生がゆっくりになります。
  Edit_pitch.SetAccessibleText(
      {"Loop: posts per frame",
       "How many posts each state of the text gets on the page; more posts play back slower."},
      {"Loop\x81"
       "F1 \x83R\x83}\x82\xa0\x82\xbd\x82\xe8\x82\xcc\x8f\x91\x82\xab\x8d\x9e\x82\xdd\x90\x94",
       "\x95\xb6\x8f\xcd\x82\xcc\x88\xea\x82\xc2\x82\xcc\x8f\xf3\x91\xd4\x82\xf0\x81"
       "A\x83y\x81["
       "\x83W\x8f\xe3\x82\xc5\x82\xa2\x82\xad\x82\xc2\x82\xcc\x8f\x91\x82\xab\x8d\x9e\x82\xdd\x82"
       "\xc9\x82\xb7\x82\xe9\x82\xa9\x81"
       "B\x91\xbd\x82\xa2\x82\xd9\x82\xc7\x8d\xc4\x90\xb6\x82\xaa\x82\xe4\x82\xc1\x82\xad\x82\xe8"
       "\x82\xc9\x82\xc8\x82\xe8\x82\xdc\x82\xb7\x81"
       "B"});
  // Lines：書き込み一つの本文の最低行数
  // 足りない行は空行で埋まり、再生中に文章の位置がずれません。
  Edit_Lines.SetAccessibleText({"Lines: least body lines a post",
                                "Shorter posts are padded with empty lines, so that the text stays "
                                "in place while it plays."},
                               {"Lines\x81"
                                "F\x8f\x91\x82\xab\x8d\x9e\x82\xdd\x88\xea\x82\xc2\x82\xcc\x96{"
                                "\x95\xb6\x82\xcc\x8d\xc5\x92\xe1\x8ds\x90\x94",
                                "\x91\xab\x82\xe8\x82\xc8\x82\xa2\x8ds\x82\xcd\x8b\xf3\x8ds\x82\xc5"
                                "\x96\x84\x82\xdc\x82\xe8\x81"
                                "A\x8d\xc4\x90\xb6\x92\x86\x82\xc9\x95\xb6\x8f\xcd\x82\xcc\x88\xca"
                                "\x92u\x82\xaa\x82\xb8\x82\xea\x82\xdc\x82\xb9\x82\xf1\x81"
                                "B"});
  // Preview：ページを作る
  // 記録を再生してページを作ります。保存する前に押すのは 1 回だけにしてください。
  Button_Preview.SetAccessibleText(
      {"Preview: make the page",
       "Replays the record into the page; press it once before you save."},
      {"Preview\x81"
       "F\x83y\x81[\x83W\x82\xf0\x8d\xec\x82\xe9",
       "\x8bL\x98^\x82\xf0\x8d\xc4\x90\xb6\x82\xb5\x82\xc4\x83y\x81["
       "\x83W\x82\xf0\x8d\xec\x82\xe8\x82\xdc\x82\xb7\x81"
       "B\x95\xdb\x91\xb6\x82\xb7\x82\xe9\x91O\x82\xc9\x89\x9f\x82\xb7\x82\xcc\x82\xcd 1 "
       "\x89\xf1\x82\xbe\x82\xaf\x82\xc9\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81"
       "B"});
  // Save：ページをファイルに保存
  // 選んだ名前のファイルがあれば、確認せずに置き換えます。
  Button_save.SetAccessibleText(
      {"Save: write the page to a file",
       "A file of the name you choose is replaced without asking."},
      {"Save\x81"
       "F\x83y\x81[\x83W\x82\xf0\x83t\x83@\x83"
       "C\x83\x8b\x82\xc9\x95\xdb\x91\xb6",
       "\x91I\x82\xf1\x82\xbe\x96\xbc\x91O\x82\xcc\x83t\x83@\x83"
       "C\x83\x8b\x82\xaa\x82\xa0\x82\xea\x82\xce\x81"
       "A\x8am\x94"
       "F\x82\xb9\x82\xb8\x82\xc9\x92u\x82\xab\x8a\xb7\x82\xa6\x82\xdc\x82\xb7\x81"
       "B"});
}

// The loop has ended by now; letting go of the hook keeps a later form, as in
// the tests, from reaching a destroyed one.
TForm1::~TForm1() { Application->OnMessage = nullptr; }
