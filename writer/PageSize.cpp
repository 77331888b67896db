#include "writer/PageSize.h"

#include <algorithm>
#include <optional>

#include "app/Form1.h"
#include "platform/MemoryStatus.h"
#include "platform/SysUtils.h"
#include "writer/LogReplay.h"
#include "writer/ReadNumber.h"

namespace {

// The lines of the page around its posts and their line breaks.
constexpr PageSize kOpening = {sizeof "<html>\r\n<head>\r\n</head>\r\n<body>\r\n" - 1, 4};
constexpr PageSize kClosing = {sizeof "</body>\r\n</html>\r\n" - 1, 2};
// Every post's bytes but its number and its preview lines: the header text,
// "<br>" and the line break after the post.
constexpr uint64_t kPostBytes = 61 + 4 + 2;
// A body line beside its preview line: the line break before it, "　　　" and "<br>".
constexpr uint64_t kBodyLineBytes = 2 + 6 + 4;
constexpr uint64_t kSpacerLineBytes = sizeof "\r\n<br>" - 1;

// The digits of the post numbers first to first + count - 1.
uint64_t DigitsOfNumbers(uint64_t first, uint64_t count) {
  uint64_t digits = 0;
  uint64_t width = 1;
  for (uint64_t power = 10; count > 0; power *= 10, ++width) {
    if (first >= power) continue;
    uint64_t here = std::min(count, power - first);
    digits += here * width;
    first += here;
    count -= here;
  }
  return digits;
}

}  // namespace

PageSize MeasurePage(const WorkList& codes, const WorkList& readings, const WorkList& results,
                     int32_t entries, const WorkList& preview, int32_t loop, int32_t lines,
                     uint64_t most) {
  PageSize page = kOpening;
  WorkList replayed;
  replayed.Put(-1, preview.Text());
  uint64_t nextPost = 1;
  auto frame = [&] {
    if (loop <= 0) return true;
    auto previewLines = static_cast<uint64_t>(replayed.Count());
    // The lines' bytes are the text's less its line breaks, one fewer than
    // its segments; an empty last segment, which Count leaves out, has no
    // bytes: "a\r\n" counts 1 line of 1 byte.
    std::string_view text = replayed.Text();
    bool emptyLast = text.size() < 2 ? text.empty() : text.substr(text.size() - 2) == "\r\n";
    uint64_t lineBreaks = previewLines - (emptyLast ? 0 : 1);
    uint64_t lineBytes = text.size() - 2 * lineBreaks;
    uint64_t spacers =
        static_cast<uint64_t>(std::max<int64_t>(0, int64_t{lines} - replayed.Count()));
    uint64_t post =
        kPostBytes + previewLines * kBodyLineBytes + lineBytes + spacers * kSpacerLineBytes;
    auto copies = static_cast<uint64_t>(loop);
    if (post > (most - std::min(most, page.bytes)) / copies) {
      page.bytes = most + 1;
      return false;
    }
    page.bytes += post * copies + DigitsOfNumbers(nextPost, copies);
    page.lines += (1 + previewLines + spacers) * copies;
    nextPost += copies;
    return page.bytes <= most;
  };
  bool finished = !ReplayLog(codes, readings, results, entries, replayed, frame).has_value();
  if (page.bytes > most) return page;
  if (finished) {
    page.bytes += kClosing.bytes;
    page.lines += kClosing.lines;
  }
  return page;
}

// The document may not pass its own limit, nor the page take more memory
// than the system offers: a page that would is refused before a line of it
// is written, so that the next Preview, with saner numbers, has all the room.
// With a Lines that is no number the Preview stops at its first post.
bool TForm1::PageFits(int32_t entries) const {
  std::optional<int32_t> lines = ParseInteger(Edit_Lines.Text());
  if (!lines) return true;
  uint64_t documentRoom = kDocumentByteLimit - Memo_Html.Text().size();
  uint64_t memoryRoom = MemoryOffered();
  PageSize page = MeasurePage(Memo_Code, Memo_Type, Memo_Letters, entries, Memo_Preview, LoopCount,
                              *lines, std::min(documentRoom, memoryRoom));
  // Nothing reads the document by lines, so it never builds a line index: its
  // bytes are all the memory it takes.
  return page.bytes <= std::min(documentRoom, memoryRoom);
}
