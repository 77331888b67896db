// Prints the desktop core's reading of a saved page as JSON, for the browser
// player's tests to hold its own against:
//
//   quillreel-layout-json PAGE.HTML
//   {"ticks": 9, "chapters": [0], "frames": [{"firstTick": 0, "posts": 1,
//    "typedText": "か",
//    "layout": {"rows": ["か"], "lineStarts": [0],
//               "composition": [{"row": 0, "begin": 0, "end": 1}],
//               "caretShown": true, "caret": {"row": 0, "column": 1},
//               "composingPosts": 1}}, ...]}
//
// A page that cannot be played prints no frames.

#include <unicode/unistr.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "player/Page.h"

namespace {

std::string Utf8Of(const std::u32string& text) {
  std::string out;
  icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                static_cast<int32_t>(text.size()))
      .toUTF8String(out);
  return out;
}

nlohmann::json LayoutOf(const FrameLayout& layout) {
  nlohmann::json rows = nlohmann::json::array();
  for (const std::u32string& row : layout.rows) rows.push_back(Utf8Of(row));
  nlohmann::json composition = nlohmann::json::array();
  for (const RowSpan& span : layout.composition) {
    composition.push_back({{"row", span.row}, {"begin", span.begin}, {"end", span.end}});
  }
  return {{"rows", rows},
          {"lineStarts", layout.lineStarts},
          {"composition", composition},
          {"caretShown", layout.caretShown},
          {"caret", {{"row", layout.caret.row}, {"column", layout.caret.column}}},
          {"composingPosts", layout.composingPosts}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quillreel-layout-json PAGE.HTML\n";
    return 2;
  }
  nlohmann::json out = {
      {"ticks", 0}, {"chapters", nlohmann::json::array()}, {"frames", nlohmann::json::array()}};
  try {
    Page page(argv[1]);
    const PageIndex& index = page.Index();
    out["ticks"] = index.ticks;
    out["chapters"] = index.chapters;
    for (size_t i = 0; i < index.frames.size(); ++i) {
      FrameLayout layout = page.Layout().LayOut(i);
      out["frames"].push_back({{"firstTick", index.frames[i].firstTick},
                               {"posts", index.frames[i].posts},
                               {"typedText", Utf8Of(TypedText(layout))},
                               {"layout", LayoutOf(layout)}});
    }
  } catch (const PageError&) {
    // No frames: the browser must find none either.
  }
  std::cout << out.dump() << '\n';
}
