#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Toolbar97.h"
#include "worklist/WorkList.h"
#include "writer/LastPost.h"

// The main window: the entry memo, the toolbar, the recording log and the
// page that Preview writes.
class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  TDock97 Dock971;
  TToolWindow97 ToolWindow971;
  TLabel Label1;
  TEdit Edit_pitch;
  TLabel Label2;
  TEdit Edit_Lines;
  TButton Button_Preview;
  TButton Button_save;
  TMemo Memo_Input;

  // The recording log, one line an entry in each column.
  WorkList Memo_Analysed;
  WorkList Memo_Code;
  WorkList Memo_Type;
  WorkList Memo_Letters;
  // The text that Preview replays the log into.
  WorkList Memo_Preview;
  // The thread page that Preview writes and Save stores.
  WorkList Memo_Html;

  TSaveDialog SaveDialog;

  // The document stops growing here, far beyond any page a person posts, so
  // that a huge Loop or Lines cannot grow it until the process is killed.
  static constexpr size_t kDocumentByteLimit = size_t{1} << 30;

  void Memo_InputChange(TObject* sender);
  void Button_PreviewClick(TObject* sender);
  void Button_saveClick(TObject* sender);

 private:
  friend struct TForm1TestAccess;

  void DescribeForAssistiveTechnology();
  void AppMessage(TMsg& msg, bool& handled);
  void RecordConversion();
  void AnalyseEdit();
  void AppendEditEntry(const std::string& code);
  std::string ToFullWidthKana(const std::string& text) const;
  std::string ToHiragana(const std::string& text) const;
  void EmitFrame();
  bool PageFits(int32_t entries) const;
  void OpenPage();
  void ClosePage();

  // The edit trackers: the entry memo as the last analysis or conversion saw it.
  int32_t PrevLineCount = 1;
  int32_t PrevLastLineChars = 0;
  int32_t PrevCaretChars = 0;
  std::string ReadingText;
  std::string ResultText;
  int32_t PostNumber = 0;
  int32_t LoopCount = 0;
  LastPost PreviousPost;
};

extern TForm1* Form1;
