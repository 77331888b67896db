#include "app/Form1.h"

TForm1* Form1 = nullptr;

namespace {
// "ＭＳ Ｐゴシック"
const std::string kFontName = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
constexpr int kFontPixels = 12;
}  // namespace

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
  Button_Preview.OnClick = [this](TObject* sender) { Button_PreviewClick(sender); };
  Button_save.SetBounds(276, 4, 69, 25);
  Button_save.SetCaption("Save");
  Button_save.SetEnabled(false);
  Button_save.OnClick = [this](TObject* sender) { Button_saveClick(sender); };
  Memo_Input.SetBounds(4, 40, 361, 285);
  Memo_Input.OnChange = [this](TObject* sender) { Memo_InputChange(sender); };
  SetTabOrder({&Memo_Input, &Button_Preview, &Edit_pitch, &Edit_Lines, &Button_save});
  SetActiveControl(Memo_Input);

  ReadingText.clear();
  ResultText.clear();
  Application->OnMessage = [this](TMsg& msg, bool& handled) { AppMessage(msg, handled); };
  PrevLineCount = 1;
  PrevLastLineChars = 0;
  PrevCaretChars = 0;
}

// The loop has ended by now; letting go of the hook keeps a later form, as in
// the tests, from reaching a destroyed one.
TForm1::~TForm1() { Application->OnMessage = nullptr; }
