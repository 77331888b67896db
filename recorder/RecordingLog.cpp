#include "app/Form1.h"
#include "recorder/LogCodes.h"

// An entry is one line in each column, always appended in this order.
void TForm1::AppendEditEntry(const std::string& code) {
  Memo_Analysed.Add(code);
  Memo_Code.Add(code);
  Memo_Type.Add(log_codes::kFiller);
  Memo_Letters.Add(log_codes::kFiller);
}

// "かんじ" + "漢字" => summary かんじ←←←漢字, code 3; a reading of fewer than two
// bytes gives code 0 and the fillers.
void TForm1::RecordConversion() {
  // Characters are bytes / 2, truncated.
  auto readingChars = static_cast<int32_t>(ReadingText.size() / 2);
  std::string arrows;
  for (int32_t i = 0; i < readingChars; ++i) arrows += log_codes::kArrow;
  Memo_Analysed.Add(ReadingText + arrows + ResultText);
  Memo_Code.Add(std::to_string(readingChars));
  if (readingChars != 0) {
    Memo_Type.Add(ReadingText);
    Memo_Letters.Add(ResultText);
  } else {
    Memo_Type.Add(log_codes::kFiller);
    Memo_Letters.Add(log_codes::kFiller);
  }
  // The memo inserts the result after this, measured against these.
  int32_t lineCount = Memo_Input.Count();
  PrevLastLineChars = static_cast<int32_t>(Memo_Input.Get(lineCount - 1).size() / 2);
  PrevLineCount = lineCount;
}
