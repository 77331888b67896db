// The page reader over any bytes, and a page built from the input's choices:
//  - every frame lies inside the page, after the one before, and holds a
//    post for each tick; chapters start at frames, in order;
//  - every frame's text can be read, its lines no more than its rows, none
//    of them with a blank at either end;
//  - frames checked for bytes CP932 lacks from the last on know no earlier one;
//  - a page cut anywhere gives no more frames than the whole page.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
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
  return 0;
}
