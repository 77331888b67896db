/*
 * Builds a text as a list of pieces, each holding its bytes once with a copy count and its line
 * breaks, so a long repeated run costs one copy.
 */
#include "worklist/LineBlock.h"

#include <cstdint>

#include "platform/SysUtils.h"
#include "worklist/LineBreaks.h"

void LineBlock::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  // Bytes added to a repeated piece would appear in each of its copies, so a new single piece is
  // opened.
  if (pieces_.empty() || pieces_.back().copies != 1) pieces_.push_back({{}, 1, {}});
  Piece& piece = pieces_.back();
  size_t start = piece.bytes.size();
  piece.bytes += bytes;
  // Scanning from the byte before the new ones finds a break that they complete.
  ForEachLineBreak(piece.bytes, start == 0 ? 0 : start - 1,
                   [&piece](size_t end) { piece.lineStarts.push_back(end); });
  size_ += bytes.size();
}

void LineBlock::AppendRepeated(std::string_view bytes, size_t count) {
  if (bytes.empty() || count == 0) return;
  if (count == 1) return Append(bytes);
  // Dividing keeps the check itself from overflowing; the early return rules out a zero divisor.
  if (count > (SIZE_MAX - size_) / bytes.size()) throw EOutOfMemory();
  Piece run{std::string(bytes), count, {}};
  ForEachLineBreak(run.bytes, 0, [&run](size_t end) { run.lineStarts.push_back(end); });
  pieces_.push_back(std::move(run));
  size_ += count * bytes.size();
}

// May leave an empty single piece at the end, which the next Append fills.
void LineBlock::Reserve(size_t bytes) {
  if (pieces_.empty() || pieces_.back().copies != 1) pieces_.push_back({{}, 1, {}});
  pieces_.back().bytes.reserve(pieces_.back().bytes.size() + bytes);
}
