#include "app/Form1.h"
#include "recorder/LogCodes.h"

void TForm1::Memo_InputChange(TObject*) { AnalyseEdit(); }

// Compares the memo's line count, last-line length and caret, all in
// characters (bytes / 2), with what the previous change or conversion left.
void TForm1::AnalyseEdit() {
  int32_t lineCount = Memo_Input.Count();
  auto lastLineChars = static_cast<int32_t>(Memo_Input.Get(lineCount - 1).size() / 2);
  int32_t caretChars = Memo_Input.SelStart() / 2;

  if (lineCount < PrevLineCount) AppendEditEntry(log_codes::kDeletion);
  if (lastLineChars == PrevLastLineChars) {
    AppendEditEntry(PrevCaretChars >= caretChars ? log_codes::kRecede : log_codes::kNewLine);
  }
  if (lineCount == PrevLineCount && lastLineChars < PrevLastLineChars) {
    AppendEditEntry(log_codes::kDeletion);
  }

  // "1, 0, 1  1, 0, 0": the new measurements, then the trackers they replace.
  SetCaption(std::to_string(lineCount) + ", " + std::to_string(lastLineChars) + ", " +
             std::to_string(caretChars) + "  " + std::to_string(PrevLineCount) + ", " +
             std::to_string(PrevLastLineChars) + ", " + std::to_string(PrevCaretChars));
  PrevLastLineChars = lastLineChars;
  PrevLineCount = lineCount;
  PrevCaretChars = caretChars;
}
