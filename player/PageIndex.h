#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The flip book that a saved page holds, as offsets into the page's bytes:
// nothing of the page is copied, so a page of any size costs a few words per
// frame beside its own bytes.
//
// A post is its header line, its body lines ("　　　" + a line of the text +
// "<br>") and its spacer lines ("<br>"), every line ended by CR LF. A frame is
// a run of consecutive posts that are identical but for their numbers: a
// browser shows one post per TAB, so a frame stays on screen one tick per post.

// Rows of a frame beyond which a line is wrapped, in half-width cells.
constexpr size_t kWrapCells = 80;

struct Frame {
  uint64_t bodyOffset = 0;  // the first byte after the header line's CR LF
  uint64_t bodyBytes = 0;   // up to the post's end, the last CR LF included
  uint64_t firstTick = 0;   // posts before this frame's first post
  uint32_t posts = 0;       // ticks on screen
  uint32_t rows = 0;        // body rows, lines wrapped at kWrapCells
};

struct PageIndex {
  std::vector<Frame> frames;
  // The first frame of each document that has posts: a page that two Previews
  // wrote has two. Empty when frames is.
  std::vector<size_t> chapters;
  uint64_t ticks = 0;      // posts in all
  size_t widestCells = 0;  // the widest body line, at most kWrapCells
  size_t mostRows = 0;     // the rows of the tallest frame
  // The bytes stop inside a line or before the closing "</html>" of their last
  // page: cut off, or the recorder's Preview stopped. What is whole still plays.
  bool endsEarly = false;

  // The chapter that a frame belongs to, counted from 0.
  size_t ChapterOf(size_t frame) const;
};

// Called with the bytes read so far, every few megabytes and at the end.
using ReadProgress = std::function<void(uint64_t bytesRead)>;

// Finds the posts of a page. Lines that belong to no post are passed over, so
// a file that is no saved page gives no frames.
PageIndex IndexPage(std::string_view page, const ReadProgress& progress = {});

// Whether the bytes hold the header line of a post, from its " : " on.
bool HoldsPostHeader(std::string_view bytes);

// The bytes in which a page shows its first post, a few lines after "<body>".
constexpr size_t kOpeningBytes = 64 << 10;

// Whether a file's first kOpeningBytes (or all of a shorter file) open like a
// page: anything else is no page, however large, and is refused before more
// of it is read.
bool OpensLikeAPage(std::string_view opening);

// Where a page's bytes end, judged while they are read, so that bytes that
// follow the page and belong to no document (a saved page with noise or a
// sparse run appended) are never read into memory. A page's lines end with
// "<br>" (headers, body lines and spacers), or are its documents' "<html>"
// and "</html>"; the page ends after the last of them once kOpeningBytes
// follow that hold none and do not end in what could begin one, as a body
// line of any length could. Two Previews' documents follow each other
// closely, and one that a Preview left without its "</html>" ends with a post.
class PageEnd {
 public:
  // Takes the bytes read so far: those given before and the ones after them.
  // Returns whether they show that the page ends at At().
  bool Reached(std::string_view bytesSoFar);
  // The byte after the page's last line, as far as the bytes given show.
  size_t At() const { return end_; }

 private:
  size_t end_ = 0;
  size_t lastLine_ = 0;  // where the line begins that the bytes given stop in
  size_t searched_ = 0;
};
