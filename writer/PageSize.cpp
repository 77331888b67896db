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

uint64_t SaturatingSum(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

uint64_t SaturatingProduct(uint64_t a, uint64_t b) {
  return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

}  // namespace

// A conversion shows a frame for each character of its reading and two for
// its result, every other entry one; the text grows at most by every reading
// and result and by a line break an entry; and a line holds at least one byte
// of that text or of its break. Every post is taken as large as the largest.
uint64_t PageBytesBound(const WorkList& readings, const WorkList& results, int32_t entries,
                        const WorkList& preview, int32_t loop, int32_t lines) {
  uint64_t bytes = kOpening.bytes + kClosing.bytes;
  if (loop <= 0 || entries <= 0) return bytes;
  auto count = static_cast<uint64_t>(entries);
  uint64_t frames = 2 * count + readings.Text().size() / 2;
  uint64_t text =
      preview.Text().size() + readings.Text().size() + results.Text().size() + 3 * count;
  uint64_t rows = std::max<uint64_t>(text + 1, static_cast<uint64_t>(std::max(lines, 0)));
  constexpr uint64_t kNumberDigits = 20;
  uint64_t post = kPostBytes + kNumberDigits + SaturatingProduct(rows, kBodyLineBytes) + text;
  uint64_t posts = SaturatingProduct(frames, static_cast<uint64_t>(loop));
  return SaturatingSum(bytes, SaturatingProduct(posts, post));
}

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
// A page whose bound already fits is not measured: the measure replays the
// whole log, which costs a small Preview nearly as much as writing it.
bool TForm1::PageFits(int32_t entries) const {
  std::optional<int32_t> lines = ParseInteger(Edit_Lines.Text());
  if (!lines) return true;
  uint64_t documentRoom = kDocumentByteLimit - Memo_Html.Text().size();
  // Nothing reads the document by lines, so it never builds a line index: its
  // bytes are all the memory it takes.
  uint64_t room = std::min(documentRoom, MemoryOffered());
  if (PageBytesBound(Memo_Type, Memo_Letters, entries, Memo_Preview, LoopCount, *lines) <= room) {
    return true;
  }
  PageSize page = MeasurePage(Memo_Code, Memo_Type, Memo_Letters, entries, Memo_Preview, LoopCount,
                              *lines, room);
  return page.bytes <= room;
}
