// The page reader over any bytes, and a page built from the input's choices:
//  - every frame lies inside the page, after the one before, and holds a
//    post for each tick; chapters start at frames, in order;
//  - every frame's text can be read, its lines no more than its rows, none
//    of them with a blank at either end;
//  - frames checked for bytes CP932 lacks from the last on know no earlier one;
//  - a page cut anywhere gives no more frames than the whole page;
//  - every frame of the built page lays out within its rows: line starts in
//    order, the caret and the composition on rows that show;
//  - the built page exports through the GIF and the WebP encoder on a small
//    canvas into memory, a file whose header and length agree with it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "player/Export.h"
#include "player/FrameLayout.h"
#include "player/FrameText.h"
#include "player/PageIndex.h"
#include "player/UndecodableFrames.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckIndex(std::string_view page, const PageIndex& index) {
  uint64_t ticks = 0;
  uint64_t end = 0;
  for (const Frame& frame : index.frames) {
    Check(frame.posts > 0 && frame.firstTick == ticks);
    Check(frame.bodyOffset >= end && frame.bodyOffset + frame.bodyBytes <= page.size());
    Check(frame.rows <= index.mostRows);
    end = frame.bodyOffset + frame.bodyBytes;
    ticks += frame.posts;
    FrameText text = TextOfFrame(page, frame);
    Check(text.size() <= frame.rows);
    for (const std::u32string& line : text) {
      Check(line.empty() || (line.front() != U' ' && line.back() != U' '));
    }
  }
  Check(index.ticks == ticks);
  Check(index.chapters.empty() == index.frames.empty());
  for (size_t i = 0; i < index.chapters.size(); ++i) {
    Check(index.chapters[i] < index.frames.size());
    Check(i == 0 ? index.chapters[i] == 0 : index.chapters[i] > index.chapters[i - 1]);
  }
  UndecodableFrames undecodable(index.frames.size());
  for (size_t i = index.frames.size(); i-- > 0;) {
    undecodable.Check(page, index, i);
    Check(undecodable.First().value_or(i) >= i);
  }
  Check(index.widestCells <= kWrapCells);
}

void CheckLayout(const FrameLayout& frame) {
  Check(frame.rows.size() <= kMostRows);
  Check(frame.lineStarts.empty() || frame.lineStarts.front() == 0);
  for (size_t i = 0; i < frame.lineStarts.size(); ++i) {
    Check(frame.lineStarts[i] < std::max<size_t>(frame.rows.size(), 1));
    Check(i == 0 || frame.lineStarts[i] > frame.lineStarts[i - 1]);
  }
  for (const RowSpan& span : frame.composition) {
    Check(span.row < frame.rows.size() && span.begin <= span.end &&
          span.end <= frame.rows[span.row].size());
  }
  if (frame.caretShown) {
    Check(frame.caret.row < std::max<size_t>(frame.rows.size(), 1));
    Check(frame.rows.empty() || frame.caret.column <= frame.rows[frame.caret.row].size());
  }
}

// A picture of 16 × 8 that differs wherever the frames' text does: each row
// of the picture a hash of one row of the text, the caret's row marked.
Picture PictureOf(const FrameLayout& frame) {
  Picture picture;
  picture.width = 16;
  picture.height = 8;
  picture.pixels.assign(16 * 8, 0xFFFFFF);
  picture.palette = {0xFFFFFF, 0x000000};
  for (size_t row = 0; row < frame.rows.size() && row < 8; ++row) {
    uint32_t hash = 2166136261u;
    for (char32_t c : frame.rows[row]) hash = (hash ^ c) * 16777619u;
    for (size_t x = 0; x < 16; ++x) {
      picture.pixels[row * 16 + x] = (hash >> x) & 1 ? 0x000000 : 0xFFFFFF;
    }
  }
  if (frame.caretShown && frame.caret.row < 8) picture.pixels[frame.caret.row * 16] = 0x0000FF;
  return picture;
}

void CheckExport(const PageLayout& layout, bool webp, double postsPerSecond) {
  StringSink sink;
  std::unique_ptr<AnimationEncoder> encoder =
      webp ? MakeWebpEncoder(16, 8, sink) : MakeGifEncoder(16, 8, sink);
  ExportOptions options;
  options.postsPerSecond = postsPerSecond;
  options.threads = 1;
  EncodeAnimation(
      layout, [] { return RenderFrame([](const FrameLayout& frame) { return PictureOf(frame); }); },
      *encoder, 16, 8, options);
  const std::string& bytes = sink.Bytes();
  if (webp) {
    Check(bytes.size() > 12 && bytes.compare(0, 4, "RIFF") == 0 &&
          bytes.compare(8, 4, "WEBP") == 0);
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= uint32_t(uint8_t(bytes[4 + i])) << (8 * i);
    Check(size == bytes.size() - 8);
  } else {
    Check(bytes.size() > 13 && bytes.compare(0, 6, "GIF89a") == 0 && bytes.back() == ';');
  }
}

// A page of the recorder's lines and a few others, in the input's order.
std::string PageFrom(FuzzInput& input) {
  static const std::string kLines[] = {
      "<html>",
      "<head>",
      "</head>",
      "<body>",
      "</body>",
      "</html>",
      "<br>",
      "1 : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> 03/02/11 04:24 "
      "ID:???"
      "<br>",
      "\x81\x40\x81\x40\x81\x40\x82\xA9<br>",
      "\x81\x40\x81\x40\x81\x40<br>",
  };
  std::string page;
  while (!input.empty()) {
    uint8_t choice = input.Byte();
    if (choice < 200) {
      page += kLines[choice % std::size(kLines)];
    } else {
      page += "\x81\x40\x81\x40\x81\x40" + input.Bytes(24) + "<br>";
    }
    page += "\r\n";
  }
  return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string raw(reinterpret_cast<const char*>(data), size);
  PageIndex index = IndexPage(raw);
  CheckIndex(raw, index);

  FuzzInput input(data, size);
  std::string page = PageFrom(input);
  PageIndex built = IndexPage(page);
  CheckIndex(page, built);
  size_t cut = size == 0 ? 0 : data[0] * page.size() / 255;
  std::string_view part = std::string_view(page).substr(0, cut);
  PageIndex partIndex = IndexPage(part);
  CheckIndex(part, partIndex);
  Check(partIndex.frames.size() <= built.frames.size() + 1);
  Check(partIndex.ticks <= built.ticks);

  PageLayout layout(page, built);
  for (size_t i = 0; i < built.frames.size(); ++i) CheckLayout(layout.LayOut(i));
  if (!built.frames.empty()) {
    // A slow pace gives frames longer than the formats' longest delays.
    double postsPerSecond = size > 1 && data[1] < 16 ? 0.0001 : 30;
    CheckExport(layout, size > 2 && data[2] % 2 == 1, postsPerSecond);
  }
  return 0;
}
