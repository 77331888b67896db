#include "player/PageIndex.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "platform/CodePage.h"

namespace {

constexpr std::string_view kHeaderText =
    " : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> 03/02/11 04:24 ID:???"
    "<br>";
constexpr std::string_view kBodyIndent = "\x81\x40\x81\x40\x81\x40";
constexpr std::string_view kLineEnd = "<br>";
constexpr uint64_t kProgressStep = 16 << 20;

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "12 : <a ...>名無しさん</a> 03/02/11 04:24 ID:???<br>"; a negative number
// is what the recorder writes once its 32-bit count has wrapped.
bool IsHeaderLine(std::string_view line) {
  if (!EndsWith(line, kHeaderText)) return false;
  std::string_view number = line.substr(0, line.size() - kHeaderText.size());
  if (!number.empty() && number.front() == '-') number.remove_prefix(1);
  return !number.empty() &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsBodyLine(std::string_view line) {
  return line.size() >= kBodyIndent.size() + kLineEnd.size() &&
         line.substr(0, kBodyIndent.size()) == kBodyIndent && EndsWith(line, kLineEnd);
}

// Whether CP932 reads every byte: each single byte above 7F and each pair,
// asked of the code page once.
class Cp932Check {
 public:
  Cp932Check() {
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
      std::string single(1, static_cast<char>(lead));
      single_[lead] = Utf16FromCp932(single) != u"\uFFFD";
      std::string pair(2, static_cast<char>(lead));
      for (int trail = 0; trail <= 0xFF; ++trail) {
        pair[1] = static_cast<char>(trail);
        std::u16string read = Utf16FromCp932(pair);
        pairs_[lead << 8 | trail] = read.size() == 1 && read != u"\uFFFD";
      }
    }
  }
  bool Reads(std::string_view bytes) const {
    for (size_t i = 0; i < bytes.size(); ++i) {
      auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte < 0x80) continue;
      if (i + 1 < bytes.size()) {
        auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (pairs_[byte << 8 | trail]) {
          ++i;
          continue;
        }
      }
      if (!single_[byte]) return false;
    }
    return true;
  }

 private:
  std::array<bool, 0x100> single_ = {};
  std::array<bool, 0x10000> pairs_ = {};
};

const Cp932Check& TheCp932Check() {
  static const Cp932Check check;
  return check;
}

// Rows of one body line once wrapped; its bytes are never fewer than its
// cells, and a wrapped row holds at least kWrapCells - 1 of them.
size_t RowsOfLine(size_t bytes) {
  return bytes <= kWrapCells ? 1 : (bytes + kWrapCells - 2) / (kWrapCells - 1);
}

// Builds the index one line at a time.
class Indexer {
 public:
  explicit Indexer(std::string_view page) : page_(page) {}

  void Line(size_t begin, size_t end) {
    std::string_view line = page_.substr(begin, end - begin);
    if (IsHeaderLine(line)) {
      EndPost(begin);
      inPost_ = true;
      postBody_ = end + 2;
      bodyRows_ = 0;
      inBody_ = true;
    } else if (inPost_ && inBody_ && IsBodyLine(line)) {
      size_t bytes = line.size() - kLineEnd.size();
      bodyRows_ += RowsOfLine(bytes);
      widest_ = std::max(widest_, bytes);
    } else if (inPost_ && line == kLineEnd) {
      inBody_ = false;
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

  // Whole lines end at wholeEnd; a line cut off after it is passed over.
  PageIndex Finish(size_t wholeEnd) {
    EndPost(wholeEnd);
    index_.endsEarly = wholeEnd != page_.size() || !closed_;
    index_.widestCells = std::min(widest_, kWrapCells);
    index_.firstUndecodable = firstUndecodable_.value_or(index_.frames.size());
    return std::move(index_);
  }

 private:
  // Ends the open post at the start of the line that follows it.
  void EndPost(size_t next) {
    if (!inPost_) return;
    inPost_ = false;
    std::string_view body = page_.substr(postBody_, next - postBody_);
    bool sameAsLast =
        !index_.frames.empty() && !newChapter_ && index_.frames.back().bodyBytes == body.size() &&
        std::memcmp(page_.data() + index_.frames.back().bodyOffset, body.data(), body.size()) == 0;
    if (sameAsLast) {
      ++index_.frames.back().posts;
    } else {
      if (index_.frames.empty() || newChapter_) index_.chapters.push_back(index_.frames.size());
      newChapter_ = false;
      Frame frame;
      frame.bodyOffset = postBody_;
      frame.bodyBytes = body.size();
      frame.firstTick = index_.ticks;
      frame.posts = 1;
      frame.rows = static_cast<uint32_t>(std::min<size_t>(bodyRows_, UINT32_MAX));
      index_.mostRows = std::max<size_t>(index_.mostRows, frame.rows);
      if (!firstUndecodable_ && !TheCp932Check().Reads(body)) {
        firstUndecodable_ = index_.frames.size();
      }
      index_.frames.push_back(frame);
    }
    ++index_.ticks;
  }

  std::string_view page_;
  PageIndex index_;
  std::optional<size_t> firstUndecodable_;
  bool inPost_ = false;
  bool inBody_ = false;
  bool newChapter_ = false;
  bool closed_ = false;
  size_t postBody_ = 0;
  size_t bodyRows_ = 0;
  size_t widest_ = 0;
};

}  // namespace

// Lines end at CR LF only: a lone LF is a byte of a body line.
PageIndex IndexPage(std::string_view page, const ReadProgress& progress) {
  Indexer indexer(page);
  size_t begin = 0;
  size_t search = 0;
  uint64_t reported = 0;
  while (search < page.size()) {
    const void* found = std::memchr(page.data() + search, '\n', page.size() - search);
    if (found == nullptr) break;
    size_t lf = static_cast<size_t>(static_cast<const char*>(found) - page.data());
    search = lf + 1;
    if (lf == begin || page[lf - 1] != '\r') continue;
    indexer.Line(begin, lf - 1);
    begin = lf + 1;
    if (progress && begin - reported >= kProgressStep) {
      reported = begin;
      progress(reported);
    }
  }
  PageIndex index = indexer.Finish(begin);
  if (progress) progress(page.size());
  return index;
}

size_t PageIndex::ChapterOf(size_t frame) const {
  auto after = std::upper_bound(chapters.begin(), chapters.end(), frame);
  return after == chapters.begin() ? 0 : static_cast<size_t>(after - chapters.begin()) - 1;
}
