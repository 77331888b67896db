#include "app/Form1.h"
#include "recorder/LogCodes.h"

namespace {
// A value is one line of its column however the memo broke it: a CR LF, and
// every CR of a run that ends in one, is kept as an LF, the byte that a new
// line holds in the replay: "a\r\nb" => "a\nb", "\r\r\n" => "\n\n". A lone CR or
// LF is an ordinary byte of a line and stays.
std::string AsOneLine(const std::string& value) {
  std::string line;
  line.reserve(value.size());
  for (size_t p = 0; p < value.size();) {
    size_t run = value[p] == '\r' ? value.find_first_not_of('\r', p) : p + 1;
    if (run == std::string::npos) run = value.size();
    if (value[p] == '\r' && run < value.size() && value[run] == '\n') {
      line.append(run - p, '\n');
      p = run + 1;
    } else {
      line.append(value, p, run - p);
      p = run;
    }
  }
  return line;
}
}  // namespace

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
  Memo_Analysed.Add(AsOneLine(ReadingText + arrows + ResultText));
  Memo_Code.Add(std::to_string(readingChars));
  if (readingChars != 0) {
    Memo_Type.Add(AsOneLine(ReadingText));
    Memo_Letters.Add(AsOneLine(ResultText));
  } else {
    Memo_Type.Add(log_codes::kFiller);
    Memo_Letters.Add(log_codes::kFiller);
  }
  // The memo inserts the result after this, measured against these.
  int32_t lineCount = Memo_Input.Count();
  PrevLastLineChars = static_cast<int32_t>(Memo_Input.Get(lineCount - 1).size() / 2);
  PrevLineCount = lineCount;
}
