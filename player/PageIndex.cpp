#include "player/PageIndex.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr std::string_view kHeaderText =
    " : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> 03/02/11 04:24 ID:???"
    "<br>\r\n";
constexpr std::string_view kBodyIndent = "\x81\x40\x81\x40\x81\x40";
constexpr std::string_view kLineEnd = "<br>";
constexpr std::string_view kSpacerLine = "<br>\r\n";
constexpr uint64_t kProgressStep = 16 << 20;
constexpr size_t kNoLine = std::string_view::npos;

// Rows of one body line once wrapped; its bytes are never fewer than its
// cells, and a wrapped row holds at least kWrapCells - 1 of them.
size_t RowsOfLine(size_t bytes) {
  return bytes <= kWrapCells ? 1 : (bytes + kWrapCells - 2) / (kWrapCells - 1);
}

// The bytes that a and b share from their start. memcmp over blocks finds
// the block that differs at memcmp's speed; only that block goes byte by byte.
size_t CommonPrefix(const char* a, const char* b, size_t size) {
  constexpr size_t kBlock = 256;
  size_t same = 0;
  while (same + kBlock <= size && std::memcmp(a + same, b + same, kBlock) == 0) same += kBlock;
  while (same < size && a[same] == b[same]) ++same;
  return same;
}

// A line of a post as the indexer met it, kept for the frame after it.
struct PostLine {
  size_t end = 0;       // the byte after its CR LF, from the post's body
  size_t rows = 0;      // body rows up to and with this line
  bool inBody = false;  // whether a body line may still follow
};

// Finds the posts in one pass over the page. A frame mostly differs from the
// one before in its last lines, and most posts repeat the one before: each
// post is compared with the last frame's body at memcmp's speed first, and
// only the lines from the first byte that differs are read one by one.
//
// Lines end at CR LF only: a lone LF is a byte of a body line.
class Indexer {
 public:
  Indexer(std::string_view page, const ReadProgress& progress) : page_(page), progress_(progress) {}

  PageIndex Run() {
    size_t at = 0;
    while (at < page_.size()) {
      size_t header = HeaderLineEnd(at);
      if (header != kNoLine) {
        EndPost(at);
        at = StartPost(header);
      } else {
        size_t next = LineEnd(at);
        if (next == kNoLine) break;
        OtherLine(at, next);
        at = next;
      }
      Report(at);
    }
    EndPost(at);
    index_.endsEarly = at != page_.size() || !closed_;
    index_.widestCells = std::min(widest_, kWrapCells);
    if (progress_) progress_(page_.size());
    return std::move(index_);
  }

 private:
  // "12 : <a ...>名無しさん</a> 03/02/11 04:24 ID:???<br>" and its CR LF: the
  // byte after it, or kNoLine. A negative number is what the recorder writes
  // once its 32-bit count has wrapped.
  size_t HeaderLineEnd(size_t begin) const {
    size_t at = begin;
    if (at < page_.size() && page_[at] == '-') ++at;
    size_t digits = at;
    while (at < page_.size() && page_[at] >= '0' && page_[at] <= '9') ++at;
    if (at == digits || page_.compare(at, kHeaderText.size(), kHeaderText) != 0) return kNoLine;
    return at + kHeaderText.size();
  }

  // The byte after the CR LF that ends the line at begin, or kNoLine.
  size_t LineEnd(size_t begin) const {
    size_t search = begin;
    while (search < page_.size()) {
      const void* found = std::memchr(page_.data() + search, '\n', page_.size() - search);
      if (found == nullptr) return kNoLine;
      size_t lf = static_cast<size_t>(static_cast<const char*>(found) - page_.data());
      if (lf > begin && page_[lf - 1] == '\r') return lf + 1;
      search = lf + 1;
    }
    return kNoLine;
  }

  // The header's line ended at body. Returns where the lines after the
  // post's common part with the last frame begin.
  size_t StartPost(size_t body) {
    inPost_ = true;
    postBody_ = body;
    lines_.clear();
    rows_ = 0;
    inBody_ = true;
    if (index_.frames.empty() || newChapter_) return body;
    const Frame& last = index_.frames.back();
    size_t size = std::min<size_t>(last.bodyBytes, page_.size() - body);
    size_t same = CommonPrefix(page_.data() + last.bodyOffset, page_.data() + body, size);
    if (same == last.bodyBytes && HeaderLineEnd(body + same) != kNoLine) {
      inPost_ = false;
      ++index_.frames.back().posts;
      ++index_.ticks;
      return body + same;
    }
    // The lines wholly inside the common part are those of the last frame.
    auto kept = std::upper_bound(lastLines_.begin(), lastLines_.end(), same,
                                 [](size_t at, const PostLine& line) { return at < line.end; });
    lines_.assign(lastLines_.begin(), kept);
    if (lines_.empty()) return body;
    rows_ = lines_.back().rows;
    inBody_ = lines_.back().inBody;
    return body + lines_.back().end;
  }

  void OtherLine(size_t begin, size_t next) {
    std::string_view line = page_.substr(begin, next - 2 - begin);
    if (inPost_ && inBody_ && IsBodyLine(line)) {
      // The indent and the line feed that begins a new line are not drawn.
      size_t bytes = line.size() - kBodyIndent.size() - kLineEnd.size();
      if (bytes > 0 && line[kBodyIndent.size()] == '\n') --bytes;
      rows_ += RowsOfLine(bytes);
      widest_ = std::max(widest_, bytes);
      lines_.push_back({next - postBody_, rows_, true});
    } else if (inPost_ && line == kLineEnd) {
      inBody_ = false;
      lines_.push_back({next - postBody_, rows_, false});
    } else {
      EndPost(begin);
      if (line == "<html>") {
        if (!index_.frames.empty()) newChapter_ = true;
        closed_ = false;
      } else if (line == "</html>") {
        closed_ = true;
      }
    }
  }

  static bool IsBodyLine(std::string_view line) {
    return line.size() >= kBodyIndent.size() + kLineEnd.size() &&
           line.compare(0, kBodyIndent.size(), kBodyIndent) == 0 &&
           line.compare(line.size() - kLineEnd.size(), kLineEnd.size(), kLineEnd) == 0;
  }

  // Ends the open post at the start of the line that follows it.
  void EndPost(size_t next) {
    if (!inPost_) return;
    inPost_ = false;
    uint64_t bytes = next - postBody_;
    bool sameAsLast = !index_.frames.empty() && !newChapter_ &&
                      index_.frames.back().bodyBytes == bytes &&
                      std::memcmp(page_.data() + index_.frames.back().bodyOffset,
                                  page_.data() + postBody_, bytes) == 0;
    if (sameAsLast) {
      ++index_.frames.back().posts;
    } else {
      if (index_.frames.empty() || newChapter_) index_.chapters.push_back(index_.frames.size());
      newChapter_ = false;
      Frame frame;
      frame.bodyOffset = postBody_;
      frame.bodyBytes = bytes;
      frame.firstTick = index_.ticks;
      frame.posts = 1;
      frame.rows = static_cast<uint32_t>(std::min<size_t>(rows_, UINT32_MAX));
      index_.mostRows = std::max<size_t>(index_.mostRows, frame.rows);
      index_.frames.push_back(frame);
      lastLines_.swap(lines_);
    }
    ++index_.ticks;
  }

  void Report(size_t at) {
    if (progress_ && at - reported_ >= kProgressStep) {
      reported_ = at;
      progress_(reported_);
    }
  }

  std::string_view page_;
  const ReadProgress& progress_;
  PageIndex index_;
  std::vector<PostLine> lines_;      // of the open post
  std::vector<PostLine> lastLines_;  // of the last frame
  bool inPost_ = false;
  bool inBody_ = false;
  bool newChapter_ = false;
  bool closed_ = false;
  size_t postBody_ = 0;
  size_t rows_ = 0;
  size_t widest_ = 0;
  uint64_t reported_ = 0;
};

}  // namespace

PageIndex IndexPage(std::string_view page, const ReadProgress& progress) {
  return Indexer(page, progress).Run();
}

size_t PageIndex::ChapterOf(size_t frame) const {
  auto after = std::upper_bound(chapters.begin(), chapters.end(), frame);
  return after == chapters.begin() ? 0 : static_cast<size_t>(after - chapters.begin()) - 1;
}

bool HoldsPostHeader(std::string_view bytes) { return bytes.find(kHeaderText) != kNoLine; }

// A page that Quillreel saved begins with "<html>"; one that an editor
// touched may have gained a byte-order mark, blanks or capitals before it.
// Its first post follows within its opening bytes.
bool OpensLikeAPage(std::string_view bytes) {
  // A short file holds what it holds; the index finds its posts or none.
  if (bytes.size() >= kOpeningBytes && !HoldsPostHeader(bytes.substr(0, kOpeningBytes)))
    return false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  size_t start = bytes.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  std::string_view tag = bytes.substr(start, 5);
  return tag.size() == 5 && std::equal(tag.begin(), tag.end(), "<html", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

namespace {

bool EndsWith(std::string_view bytes, std::string_view end) {
  return bytes.size() >= end.size() &&
         bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
}

// Whether the CR LF whose LF is at lf ends a line of a page.
bool EndsAPageLine(std::string_view bytes, size_t lf) {
  if (lf == 0 || bytes[lf - 1] != '\r') return false;
  std::string_view line = bytes.substr(0, lf - 1);
  return EndsWith(line, kLineEnd) || EndsWith(line, "<html>") || EndsWith(line, "</html>");
}

// Whether a line whose CR LF is still to come may turn out one of a page's:
// a body line of any length, or the first bytes of another.
bool MayBeginAPageLine(std::string_view line) {
  auto agrees = [](std::string_view begun, std::string_view whole) {
    size_t shared = std::min(begun.size(), whole.size());
    return begun.compare(0, shared, whole, 0, shared) == 0;
  };
  if (agrees(line, kBodyIndent) || agrees(line, kSpacerLine) || agrees(line, "<html>\r\n") ||
      agrees(line, "</html>\r\n")) {
    return true;
  }
  size_t number = line.substr(0, 1) == "-" ? 1 : 0;
  size_t text = line.find_first_not_of("0123456789", number);
  if (text == kNoLine) return true;
  return text > number && agrees(line.substr(text), kHeaderText);
}

// The LF of the last CR LF in bytes[from, to) for which ends(lf) holds, or kNoLine.
template <typename Ends>
size_t LastLineEnd(std::string_view bytes, size_t from, size_t to, Ends ends) {
  while (to > from) {
    size_t lf = bytes.substr(from, to - from).rfind('\n');
    if (lf == kNoLine) return kNoLine;
    if (ends(from + lf)) return from + lf;
    to = from + lf;
  }
  return kNoLine;
}

}  // namespace

bool PageEnd::Reached(std::string_view bytes) {
  // Only the bytes new since the last call are searched, each once.
  size_t pageLine = LastLineEnd(bytes, searched_, bytes.size(),
                                [bytes](size_t lf) { return EndsAPageLine(bytes, lf); });
  if (pageLine != kNoLine) {
    end_ = pageLine + 1;
    lastLine_ = end_;
  }
  size_t lineEnd = LastLineEnd(bytes, std::max(searched_, end_), bytes.size(),
                               [bytes](size_t lf) { return lf > 0 && bytes[lf - 1] == '\r'; });
  if (lineEnd != kNoLine) lastLine_ = lineEnd + 1;
  searched_ = bytes.size();
  return bytes.size() - end_ >= kOpeningBytes && !MayBeginAPageLine(bytes.substr(lastLine_));
}
