#include "player/FrameLayout.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "player/FrameText.h"

namespace {

constexpr std::string_view kIndent = "\x81\x40\x81\x40\x81\x40";
constexpr std::string_view kLineEnd = "<br>\r\n";
constexpr std::string_view kBreak = "<br>";
constexpr std::string_view kIdeographicSpace = "\x81\x40";
constexpr size_t kNone = std::string_view::npos;
// A shown cell takes at most this many bytes (a character reference such as
// "&#x1F600;" takes 9 for two cells), so a line is decoded only this far
// beyond the rows that are left.
constexpr size_t kMostBytesPerCell = 8;

// A body without its spacers: its lines, each ended by "<br>" CR LF. A
// spacer is a "<br>" line after the line break of the line before.
std::string_view LinesOf(std::string_view body) {
  size_t end = body.size();
  while (end >= kLineEnd.size() &&
         body.substr(end - kLineEnd.size(), kLineEnd.size()) == kLineEnd &&
         (end == kLineEnd.size() || body.substr(end - kLineEnd.size() - 2, 2) == "\r\n")) {
    end -= kLineEnd.size();
  }
  return body.substr(0, end);
}

// Where the last of these lines starts.
size_t LastLineStart(std::string_view lines, size_t before) {
  size_t start = lines.rfind("\r\n", before);
  return start == kNone ? 0 : start + 2;
}

// The bytes that a and b begin with alike, compared a block at a time, as
// memcmp compares fastest.
size_t CommonPrefix(std::string_view a, std::string_view b) {
  constexpr size_t kBlock = 256;
  size_t length = std::min(a.size(), b.size());
  size_t at = 0;
  while (at + kBlock <= length && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) {
    at += kBlock;
  }
  while (at < length && a[at] == b[at]) ++at;
  return at;
}

// A kana of a reading: a double-byte character, but not the ideographic
// space that a conversion of code 0 appends.
bool IsTypedKana(std::string_view two) {
  if (two.size() != 2 || two == kIdeographicSpace) return false;
  auto lead = static_cast<unsigned char>(two[0]);
  auto trail = static_cast<unsigned char>(two[1]);
  return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) && trail >= 0x40 &&
         trail <= 0xFC && trail != 0x7F;
}

// Where after holds one kana more than before, at the end of its last line:
// the offset of that kana in after, kNone when it differs otherwise. Both are
// frames' lines without their spacers.
size_t AppendedKanaAt(std::string_view before, std::string_view after) {
  if (before.empty()) {
    // The text had no line: the kana makes the first.
    size_t kana = kIndent.size();
    bool first = after.size() == kana + 2 + kLineEnd.size() && after.substr(0, kana) == kIndent &&
                 IsTypedKana(after.substr(kana, 2));
    return first ? kana : kNone;
  }
  if (after.size() != before.size() + 2) return kNone;
  size_t at = CommonPrefix(before, after);
  if (before.substr(at) != kLineEnd || !IsTypedKana(after.substr(at, 2)) ||
      after.substr(at + 2) != kLineEnd)
    return kNone;
  size_t lineStart = LastLineStart(before, at);
  return before.substr(lineStart, kIndent.size()) == kIndent && at >= lineStart + kIndent.size()
             ? at
             : kNone;
}

// Where the last line ends in a kana: its offset, kNone when it does not.
size_t LastKanaAt(std::string_view lines) {
  if (lines.size() < kIndent.size() + 2 + kLineEnd.size()) return kNone;
  size_t kana = lines.size() - kLineEnd.size() - 2;
  size_t lineStart = LastLineStart(lines, kana);
  bool typed = IsTypedKana(lines.substr(kana, 2)) &&
               lines.substr(lineStart, kIndent.size()) == kIndent &&
               kana >= lineStart + kIndent.size();
  return typed ? kana : kNone;
}

// Whether result keeps the first kept bytes of typed and differs from it only
// on its last line after them: a conversion's result put where its reading
// was. Both are frames' lines without their spacers.
bool ReplacesTail(std::string_view typed, size_t kept, std::string_view result) {
  if (result.substr(0, kept) != typed.substr(0, kept)) return false;
  std::string_view tail = result.substr(std::min(kept, result.size()));
  size_t end = tail.find("\r\n");
  return end != kNone && end + 2 == tail.size() && end >= kBreak.size() &&
         tail.substr(end - kBreak.size(), kBreak.size()) == kBreak;
}

// The Loop of a Preview: every frame holds a whole number of Loops.
uint32_t LoopOf(const PageIndex& index, size_t first, size_t end) {
  // A Preview that stopped may have written its last frame in part.
  bool lastInPart = end == index.frames.size() && index.endsEarly && end - first > 1;
  uint32_t loop = 0;
  for (size_t f = first; f < end - (lastInPart ? 1 : 0); ++f) {
    loop = std::gcd(loop, index.frames[f].posts);
  }
  return std::max<uint32_t>(loop, 1);
}

// Appends a line's rows, wrapped at kWrapCells, up to kMostRows; false when
// they did not all fit.
bool AppendRows(const std::u32string& line, std::vector<std::u32string>& rows) {
  if (rows.size() >= kMostRows) return false;
  rows.emplace_back();
  size_t cells = 0;
  for (char32_t c : line) {
    size_t width = CellsOf(c);
    if (cells + width > kWrapCells) {
      if (rows.size() >= kMostRows) return false;
      rows.emplace_back();
      cells = 0;
    }
    rows.back().push_back(c);
    cells += width;
  }
  return true;
}

}  // namespace

PageLayout::PageLayout(std::string_view page, const PageIndex& index)
    : page_(page),
      index_(index),
      composing_(index.frames.size()),
      undecodable_(index.frames.size()) {
  for (size_t c = 0; c < index.chapters.size(); ++c) {
    size_t end = c + 1 < index.chapters.size() ? index.chapters[c + 1] : index.frames.size();
    FindCompositions(index.chapters[c], end);
  }
}

std::string_view PageLayout::Body(size_t frame) const {
  const Frame& f = index_.frames[frame];
  return page_.substr(f.bodyOffset, f.bodyBytes);
}

// A later Preview types on from the text that the one before it left, so the
// first frame of a chapter is compared with the last of the chapter before.
void PageLayout::FindCompositions(size_t first, size_t end) {
  uint32_t loop = LoopOf(index_, first, end);
  size_t reading = kNone;  // the reading's first frame
  size_t kept = 0;         // the bytes of that frame before the reading
  auto mark = [this](size_t from, size_t to) {
    for (size_t f = from; f < to; ++f) {
      composing_[f] = {static_cast<uint32_t>(2 * (f - from + 1)), index_.frames[f].posts};
    }
  };
  for (size_t f = first; f < end; ++f) {
    std::string_view lines = LinesOf(Body(f));
    std::string_view before = f == 0 ? std::string_view() : LinesOf(Body(f - 1));
    // What came before the page's first frame is not known (the recorder's
    // earlier Previews may have left a text): a kana at its end may be typed.
    size_t kana = f == 0 ? LastKanaAt(lines) : AppendedKanaAt(before, lines);
    uint32_t posts = index_.frames[f].posts;
    if (kana != kNone && posts == loop) {
      if (reading == kNone) reading = f, kept = kana;
      continue;
    }
    if (kana != kNone && posts >= 3 * loop) {
      // Committed as typed: the frame is the last kana's and the result's.
      mark(reading == kNone ? f : reading, f + 1);
      composing_[f].posts = loop;
    } else if (reading != kNone && posts >= 2 * loop && ReplacesTail(before, kept, lines)) {
      mark(reading, f);
    }
    reading = kNone;
  }
}

FrameLayout PageLayout::LayOut(size_t frame) const {
  undecodable_.Check(page_, index_, frame);
  FrameLayout layout;
  const Composing& composing = composing_[frame];
  layout.composingPosts = composing.posts;
  std::string_view body = Body(frame);
  bool whole = true;  // every line laid out to its end
  size_t lastLineRow = 0;
  size_t begin = 0;
  while (begin < body.size()) {
    size_t end = std::min(body.find("\r\n", begin), body.size());
    std::string_view line = body.substr(begin, end - begin);
    begin = end + 2;
    if (line.substr(0, kIndent.size()) != kIndent || line.size() < kIndent.size() + kBreak.size())
      break;  // the spacers
    if (layout.rows.size() >= kMostRows) {
      whole = false;
      break;
    }
    std::string_view text = line.substr(kIndent.size(), line.size() - kIndent.size() - 4);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    size_t budget = (kMostRows - layout.rows.size()) * kWrapCells * kMostBytesPerCell;
    lastLineRow = layout.rows.size();
    layout.lineStarts.push_back(lastLineRow);
    whole = AppendRows(TypedLine(text.substr(0, budget)), layout.rows) && text.size() <= budget;
    if (!whole) break;
  }
  if (!whole) return layout;
  layout.caretShown = true;
  if (!layout.rows.empty()) layout.caret = {layout.rows.size() - 1, layout.rows.back().size()};

  size_t left = composing.readingBytes / 2;  // a kana is one character
  for (size_t row = layout.rows.size(); left > 0 && row > lastLineRow;) {
    --row;
    size_t length = layout.rows[row].size();
    size_t taken = std::min(left, length);
    layout.composition.insert(layout.composition.begin(), RowSpan{row, length - taken, length});
    left -= taken;
  }
  return layout;
}

std::u32string TypedText(const FrameLayout& frame) {
  std::u32string text;
  for (size_t row = 0, line = 0; row < frame.rows.size(); ++row) {
    if (line < frame.lineStarts.size() && frame.lineStarts[line] == row) {
      if (line > 0) text += U'\n';
      ++line;
    }
    text += frame.rows[row];
  }
  return text;
}
