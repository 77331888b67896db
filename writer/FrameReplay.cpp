#include "app/Form1.h"
#include "recorder/LogCodes.h"
#include "writer/ReadNumber.h"

namespace {
const std::string kIdeographicSpace = "\x81\x40";
const std::string kLineFeed = "\n";

// Both edits find the last line by a fresh Count: -1 on an empty preview.
void AppendToLastLine(WorkList& preview, std::string_view bytes) {
  int32_t last = preview.Count() - 1;
  std::string line = preview.Get(last);
  line += bytes;
  preview.Put(last, line);
}

void RemoveFromLastLine(WorkList& preview, size_t bytes) {
  int32_t last = preview.Count() - 1;
  std::string line = preview.Get(last);
  line.resize(line.size() > bytes ? line.size() - bytes : 0);
  preview.Put(last, line);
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
      RemoveFromLastLine(Memo_Preview, 2);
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
