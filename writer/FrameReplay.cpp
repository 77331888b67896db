#include "app/Form1.h"
#include "recorder/LogCodes.h"
#include "writer/CharacterReference.h"
#include "writer/ReadNumber.h"

namespace {
const std::string kIdeographicSpace = "\x81\x40";
const std::string kLineFeed = "\n";

// The edits find the last line by a fresh Count: -1 on an empty preview.
void AppendToLastLine(WorkList& preview, std::string_view bytes) {
  preview.AppendToLine(preview.Count() - 1, bytes);
}

void RemoveFromLastLine(WorkList& preview, size_t bytes) {
  preview.CutLine(preview.Count() - 1, bytes);
}

// A character is two bytes, but one that CP932 lacks stands in the text as
// its character reference, which leaves whole: "字&#x1F600;" => "字".
void RemoveLastCharacter(WorkList& preview) {
  int32_t last = preview.Count() - 1;
  size_t reference = CharacterReferenceAtEnd(preview.Line(last));
  preview.CutLine(last, reference != 0 ? reference : 2);
}
}  // namespace

// Replays the whole log on top of what the preview holds, a frame after every
// change: a conversion types its reading two bytes a frame, then shows its
// result for two frames.
void TForm1::Button_PreviewClick(TObject*) {
  int32_t entries = Memo_Code.Count();
  PostNumber = 1;
  LoopCount = StrToInt(Edit_pitch.Text());
  OpenPage();
  for (int32_t k = 0; k < entries; ++k) {
    std::string code = Memo_Code.Get(k);
    if (code == log_codes::kDeletion || code == log_codes::kRecede) {
      RemoveLastCharacter(Memo_Preview);
      EmitFrame();
    } else if (code == log_codes::kNewLine) {
      Memo_Preview.Add(kLineFeed);
      EmitFrame();
    } else {
      std::string reading = Memo_Type.Get(k);
      if (StrToInt(code) == 0) {
        AppendToLastLine(Memo_Preview, kIdeographicSpace);
        EmitFrame();
        continue;
      }
      size_t readingChars = reading.size() / 2;
      for (size_t i = 0; i < readingChars; ++i) {
        AppendToLastLine(Memo_Preview, std::string_view(reading).substr(2 * i, 2));
        EmitFrame();
      }
      RemoveFromLastLine(Memo_Preview, 2 * readingChars);
      AppendToLastLine(Memo_Preview, Memo_Letters.Get(k));
      EmitFrame();
      EmitFrame();
    }
  }
  ClosePage();
  Button_save.SetEnabled(true);
}
