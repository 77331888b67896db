#include "app/Form1.h"
#include "platform/SysUtils.h"
#include "writer/LogReplay.h"
#include "writer/ReadNumber.h"

// Replays the whole log on top of what the preview holds, a frame after every
// change. A page too large for the document or for the memory at hand is
// refused before anything changes.
void TForm1::Button_PreviewClick(TObject*) {
  int32_t entries = Memo_Code.Count();
  PostNumber = 1;
  LoopCount = StrToInt(Edit_pitch.Text());
  if (!PageFits(entries)) throw EOutOfMemory();
  OpenPage();
  std::optional<int32_t> unreadable =
      ReplayLog(Memo_Code, Memo_Type, Memo_Letters, entries, Memo_Preview, [this] {
        EmitFrame();
        return true;
      });
  // The code that is no number raises the conversion error, in its words.
  if (unreadable) StrToInt(Memo_Code.Get(*unreadable));
  ClosePage();
  Button_save.SetEnabled(true);
}
