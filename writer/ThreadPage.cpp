#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "app/Form1.h"
#include "platform/SysUtils.h"
#include "worklist/LineBreaks.h"
#include "writer/ReadNumber.h"

namespace {

// Follows the post number on every header line: the header text of 61 bytes
// (名無しさん in CP932), "<br>" and the line's CR LF.
constexpr std::string_view kHeaderLine =
    " : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> 03/02/11 04:24 "
    "ID:???"
    "<br>\r\n";
constexpr std::string_view kBodyIndent = "\x81\x40\x81\x40\x81\x40";  // three ideographic spaces
// Ends every body line, and is all of a spacer line.
constexpr std::string_view kLineEnd = "<br>\r\n";
constexpr size_t kBodyLineExtra = kBodyIndent.size() + kLineEnd.size();
// Spacer lines are copied from a run of them that stays in the cache.
constexpr size_t kSpacerRunLines = 1024;

char* Put(char* out, std::string_view bytes) {
  std::memcpy(out, bytes.data(), bytes.size());
  return out + bytes.size();
}

char* PutSpacers(char* out, uint64_t count) {
  static const std::string run = [] {
    std::string lines;
    for (size_t i = 0; i < kSpacerRunLines; ++i) lines += kLineEnd;
    return lines;
  }();
  for (; count >= kSpacerRunLines; count -= kSpacerRunLines) out = Put(out, run);
  return Put(out, std::string_view(run).substr(0, static_cast<size_t>(count) * kLineEnd.size()));
}

// The decimal digits of a post number, "-" before a negative one.
char* PutNumber(char* out, int64_t number) { return std::to_chars(out, out + 20, number).ptr; }

size_t Digits(int64_t number) {
  size_t digits = number < 0 ? 2 : 1;
  for (uint64_t rest = number < 0 ? 0 - static_cast<uint64_t>(number)
                                  : static_cast<uint64_t>(number);
       rest >= 10; rest /= 10) {
    ++digits;
  }
  return digits;
}

// Where line i of the list ends, just before its CR LF if it has one.
size_t LineEnd(const WorkList& list, int32_t i) {
  std::string_view line = list.Line(i);
  return static_cast<size_t>(line.data() - list.Text().data()) + line.size();
}

// The preview's lines without their CR LFs: "a\r\nb" has 2 bytes, "a\r\n" 1.
size_t LineBytes(const WorkList& preview, int32_t lines) {
  std::string_view text = preview.Text();
  if (text.empty()) return 0;
  size_t breaks = static_cast<size_t>(lines) - (EndsWithLineBreak(text) ? 0 : 1);
  return text.size() - 2 * breaks;
}

}  // namespace

void TForm1::OpenPage() {
  for (const char* line : {"<html>", "<head>", "</head>", "<body>"}) Memo_Html.Add(line);
  PreviousPost.lines.reset();
}

void TForm1::ClosePage() {
  for (const char* line : {"</body>", "</html>"}) Memo_Html.Add(line);
}

// Writes the preview as LoopCount posts that differ only in their numbers:
// the first from the last frame's post as far as the preview is unchanged
// since, the others copied from the first.
void TForm1::EmitFrame() {
  if (LoopCount <= 0) return;
  int32_t previewLines = Memo_Preview.Count();
  size_t bodyBytes =
      LineBytes(Memo_Preview, previewLines) + static_cast<size_t>(previewLines) * kBodyLineExtra;

  // A line is kept with the CR LF after it, so that it is still a whole line.
  int32_t keptLines =
      static_cast<int32_t>(std::min(PreviousPost.bodyLines, static_cast<size_t>(previewLines)));
  size_t unchanged = Memo_Preview.UnchangedSinceMark();
  while (keptLines > 0 && LineEnd(Memo_Preview, keptLines - 1) + 2 > unchanged) --keptLines;
  // Each kept line shows as the indent, its bytes and "<br>" in place of CR LF.
  size_t keptBytes = keptLines == 0 ? 0
                                    : LineEnd(Memo_Preview, keptLines - 1) + 2 +
                                          static_cast<size_t>(keptLines) * (kBodyLineExtra - 2);
  if (Memo_Html.UnchangedSinceMark() < PreviousPost.bodyStart + keptBytes) keptLines = 0;
  if (keptLines == 0) keptBytes = 0;

  auto putHeaderAndBody = [&](char* out) {
    out = Put(out, kHeaderLine);
    out = Put(out, Memo_Html.Text().substr(PreviousPost.bodyStart, keptBytes));
    for (int32_t j = keptLines; j < previewLines; ++j) {
      out = Put(out, kBodyIndent);
      out = Put(out, Memo_Preview.Line(j));
      out = Put(out, kLineEnd);
    }
    return out;
  };
  uint64_t room = kDocumentByteLimit - Memo_Html.Text().size();
  uint64_t headerAndBody = kHeaderLine.size() + bodyBytes;

  if (!PreviousPost.lines) {
    std::optional<int32_t> lines = ParseInteger(Edit_Lines.Text());
    if (!lines) {
      // Lines is read after the first post's header and body lines are written.
      if (Digits(PostNumber) + headerAndBody > room) throw EOutOfMemory();
      Memo_Html.AddLines(Digits(PostNumber) + headerAndBody,
                         [&](char* out) { putHeaderAndBody(PutNumber(out, PostNumber)); });
      ++PostNumber;
      StrToInt(Edit_Lines.Text());
    }
    PreviousPost.lines = lines;
  }
  uint64_t spacers =
      static_cast<uint64_t>(std::max<int64_t>(0, int64_t{*PreviousPost.lines} - previewLines));
  uint64_t post = headerAndBody + spacers * kLineEnd.size();

  // Whole posts only, as many as fit under the document's limit.
  int32_t copies = 0;
  uint64_t frameBytes = 0;
  for (; copies < LoopCount; ++copies) {
    uint64_t next = frameBytes + Digits(int64_t{PostNumber} + copies) + post;
    if (next > room) break;
    frameBytes = next;
  }
  size_t lastBodyStart = 0;
  Memo_Html.AddLines(static_cast<size_t>(frameBytes), [&](char* out) {
    const char* first = nullptr;
    for (int32_t copy = 0; copy < copies; ++copy) {
      out = PutNumber(out, int64_t{PostNumber} + copy);
      lastBodyStart = static_cast<size_t>(out - Memo_Html.Text().data()) + kHeaderLine.size();
      if (copy == 0) {
        first = out;
        out = putHeaderAndBody(out);
      } else {
        out = Put(out, {first, static_cast<size_t>(headerAndBody)});
      }
      out = PutSpacers(out, spacers);
    }
  });
  PostNumber += copies;
  if (copies < LoopCount) throw EOutOfMemory();
  PreviousPost.bodyStart = lastBodyStart;
  PreviousPost.bodyLines = static_cast<size_t>(previewLines);
  Memo_Preview.Mark();
  Memo_Html.Mark();
}
