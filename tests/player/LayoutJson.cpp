// Prints the desktop core's reading of a saved page as JSON, for the browser
// player's tests to hold its own against:
//
//   quillreel-layout-json PAGE.HTML
//   {"ticks": 9, "chapters": [0], "frames": [{"firstTick": 0, "posts": 1,
//    "layout": {"lines": ["　　　か"]}}, ...]}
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

nlohmann::json LayoutOf(const Page& page, size_t frame) {
  nlohmann::json lines = nlohmann::json::array();
  for (const std::u32string& line : page.TextOf(frame)) lines.push_back(Utf8Of(line));
  return {{"lines", lines}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quillreel-layout-json PAGE.HTML\n";
    return 2;
  }
  nlohmann::json out = {{"ticks", 0}, {"chapters", nlohmann::json::array()},
                        {"frames", nlohmann::json::array()}};
  try {
    Page page(argv[1]);
    const PageIndex& index = page.Index();
    out["ticks"] = index.ticks;
    out["chapters"] = index.chapters;
    for (size_t i = 0; i < index.frames.size(); ++i) {
      out["frames"].push_back({{"firstTick", index.frames[i].firstTick},
                               {"posts", index.frames[i].posts},
                               {"layout", LayoutOf(page, i)}});
    }
  } catch (const PageError&) {
    // No frames: the browser must find none either.
  }
  std::cout << out.dump() << '\n';
}
