#include <algorithm>
#include <string_view>

#include "app/Form1.h"
#include "platform/SysUtils.h"
#include "writer/ReadNumber.h"

namespace {

// Follows the post number on every header line: 61 bytes, 名無しさん in CP932.
constexpr std::string_view kHeaderText =
    " : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> 03/02/11 04:24 ID:???";
constexpr std::string_view kLineEnd = "<br>";
constexpr std::string_view kBodyIndent = "\x81\x40\x81\x40\x81\x40";  // three ideographic spaces
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kSpacerLine = "\r\n<br>";

// The post after its number: the header text and "<br>", then one body line
// per preview line, "　　　" + the line's bytes unchanged + "<br>".
LineBlock HeaderAndBody(const WorkList& preview) {
  int32_t previewLines = preview.Count();
  LineBlock post;
  post.Reserve(kHeaderText.size() + kLineEnd.size() + preview.Text().size() +
               static_cast<size_t>(previewLines) * (kBodyIndent.size() + kLineEnd.size() + 2));
  post.Append(kHeaderText);
  post.Append(kLineEnd);
  for (int32_t j = 0; j < previewLines; ++j) {
    post.Append(kLineBreak);
    post.Append(kBodyIndent);
    post.Append(preview.Line(j));
    post.Append(kLineEnd);
  }
  return post;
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
  LineBlock post = HeaderAndBody(Memo_Preview);
  std::optional<int32_t> lines = ParseInteger(Edit_Lines.Text());
  if (!lines) {
    // Lines is read after the first post's header and body lines are written.
    Memo_Html.Add(std::to_string(PostNumber++), post);
    StrToInt(Edit_Lines.Text());
  }
  int64_t spacers = std::max<int64_t>(0, int64_t{*lines} - Memo_Preview.Count());
  uint64_t spacerBytes = static_cast<uint64_t>(spacers) * kSpacerLine.size();
  if (spacerBytes + post.Size() > kDocumentByteLimit - Memo_Html.Text().size()) {
    throw EOutOfMemory();
  }
  post.AppendRepeated(kSpacerLine, static_cast<size_t>(spacers));
  for (int32_t copy = 0; copy < LoopCount; ++copy) {
    Memo_Html.Add(std::to_string(PostNumber++), post);
  }
}
