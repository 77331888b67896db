#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/PageIndex.h"
#include "player/UndecodableFrames.h"

// What every renderer draws, in characters and rows (no pixels, no toolkit).

// Rows that a frame shows at most; a taller frame is cut off at the bottom.
constexpr size_t kMostRows = 1000;

// Characters [begin, end) of one row.
struct RowSpan {
  size_t row = 0;
  size_t begin = 0;
  size_t end = 0;
  bool operator==(const RowSpan& other) const {
    return row == other.row && begin == other.begin && end == other.end;
  }
};

struct TextPosition {
  size_t row = 0;
  size_t column = 0;  // characters before it in its row
  bool operator==(const TextPosition& other) const {
    return row == other.row && column == other.column;
  }
};

// A frame as the text was typed: each line of the text on rows of its own
// (wrapped at kWrapCells), all from one left edge. The page's indent and the
// line feed that the replay leaves at the start of a new line are not part of
// the text; blanks the user typed are.
struct FrameLayout {
  std::vector<std::u32string> rows;
  // The row that each line of the text starts on; the rows between belong
  // to a line wrapped at kWrapCells.
  std::vector<size_t> lineStarts;
  // The reading being typed, on as many rows as it spans; empty when no
  // composition is open or when it lies below the rows that show.
  std::vector<RowSpan> composition;
  // The replay writes at the end, so the caret stands after the last
  // character; false when that lies below the rows that show.
  bool caretShown = false;
  TextPosition caret;
  // Of the frame's posts, those that show the composition: all of a reading's
  // frame, none of a result's. A reading committed as it was typed shares its
  // last frame with its result: the first Loop posts show it being typed.
  uint32_t composingPosts = 0;
};

// The frame's text as typed: its lines, each whole again where it wrapped,
// one line feed between them.
std::u32string TypedText(const FrameLayout& frame);

// The frames of a page as they are drawn. The composition is found from the
// frames themselves: a reading is typed one kana a frame at the end of the
// last line, each frame Loop posts (Loop being what the posts of its
// Preview's frames share), and is then replaced there by its result, a frame
// of twice Loop posts. A result equal to its reading gives no frame of its
// own: its posts join the reading's last frame, which then holds 3 × Loop.
class PageLayout {
 public:
  // Compares each frame with the one before it once, over the page's bytes.
  PageLayout(std::string_view page, const PageIndex& index);

  // Lays out one frame: only the rows that show are decoded. Any thread may
  // ask.
  FrameLayout LayOut(size_t frame) const;
  // The first of the frames laid out so far whose bytes CP932 lacks.
  std::optional<size_t> FirstUndecodable() const { return undecodable_.First(); }

  const PageIndex& Index() const { return index_; }

 private:
  struct Composing {
    uint32_t readingBytes = 0;  // at the end of the last line
    uint32_t posts = 0;
  };
  void FindCompositions(size_t firstFrame, size_t endFrame);
  std::string_view Body(size_t frame) const;

  std::string_view page_;
  const PageIndex& index_;
  std::vector<Composing> composing_;
  mutable UndecodableFrames undecodable_;
};
