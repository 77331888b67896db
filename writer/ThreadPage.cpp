#include <algorithm>

#include "app/Form1.h"
#include "platform/SysUtils.h"
#include "writer/ReadNumber.h"

namespace {

// Follows the post number on every header line: 61 bytes, 名無しさん in CP932.
const std::string kHeaderText =
    " : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> 03/02/11 04:24 ID:???";
const std::string kLineEnd = "<br>";
const std::string kBodyIndent = "\x81\x40\x81\x40\x81\x40";  // three ideographic spaces
const std::string kLineBreak = "\r\n";

// The header line after its number, then one body line per preview line:
// "　　　" + the line's bytes unchanged + "<br>".
std::string HeaderAndBody(const WorkList& preview) {
  std::string lines = kHeaderText + kLineEnd;
  int32_t previewLines = preview.Count();
  for (int32_t j = 0; j < previewLines; ++j) {
    lines += kLineBreak;
    lines += kBodyIndent;
    lines += preview.Line(j);
    lines += kLineEnd;
  }
  return lines;
}

}  // namespace

void TForm1::OpenPage() {
  for (const char* line : {"<html>", "<head>", "</head>", "<body>"}) Memo_Html.Add(line);
}

void TForm1::ClosePage() {
  for (const char* line : {"</body>", "</html>"}) Memo_Html.Add(line);
}

// Writes the preview as LoopCount posts that differ only in their numbers, so
// one post is built and then copied. Lines is read once a frame: its field
// cannot change while Preview runs.
void TForm1::EmitFrame() {
  if (LoopCount <= 0) return;
  std::string post = HeaderAndBody(Memo_Preview);
  std::optional<int32_t> lines = ParseInteger(Edit_Lines.Text());
  if (!lines) {
    // Lines is read after the first post's header and body lines are written.
    Memo_Html.Add(std::to_string(PostNumber++), LineBlock(post));
    StrToInt(Edit_Lines.Text());
  }
  int64_t spacers = std::max<int64_t>(0, int64_t{*lines} - Memo_Preview.Count());
  uint64_t spacerBytes = static_cast<uint64_t>(spacers) * (kLineBreak.size() + kLineEnd.size());
  if (spacerBytes + post.size() > kDocumentByteLimit - Memo_Html.Text().size()) {
    throw EOutOfMemory();
  }
  post.reserve(post.size() + spacerBytes);
  for (int64_t i = 0; i < spacers; ++i) post += kLineBreak + kLineEnd;
  LineBlock tail(std::move(post));
  for (int32_t copy = 0; copy < LoopCount; ++copy) {
    Memo_Html.Add(std::to_string(PostNumber++), tail);
  }
}
