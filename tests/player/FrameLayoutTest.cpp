// The frame layout over the recorder's golden pages and pages built here: the
// rows as typed from one left edge, the reading being typed, the caret, and
// the export's timing of them with the finished text held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/Export.h"
#include "player/FrameLayout.h"
#include "player/PageIndex.h"
#include "tests/player/GoldenPages.h"
#include "tests/player/PageBuilder.h"

namespace {

struct ExpectedLayout {
  std::vector<std::string> rows;
  std::vector<RowSpan> composition;
  uint32_t composingPosts = 0;
  TextPosition caret;
};

// A frame with no composition; the caret after its last character.
ExpectedLayout Text(std::vector<std::string> rows) {
  ExpectedLayout layout{std::move(rows), {}, 0, {}};
  if (!layout.rows.empty()) {
    layout.caret = {layout.rows.size() - 1, U32(layout.rows.back()).size()};
  }
  return layout;
}

// A frame whose last row ends in a reading of that many characters, shown for
// posts of the frame.
ExpectedLayout Typing(std::vector<std::string> rows, size_t reading, uint32_t posts) {
  ExpectedLayout layout = Text(std::move(rows));
  layout.composition = {{layout.caret.row, layout.caret.column - reading, layout.caret.column}};
  layout.composingPosts = posts;
  return layout;
}

struct LayoutPage {
  const char* name;
  std::string page;
  std::vector<ExpectedLayout> frames;
};

std::vector<ExpectedLayout> WorkedExample(uint32_t loop) {
  return {Typing({"か"}, 1, loop), Typing({"かん"}, 2, loop),     Text({"漢"}),
          Text({"漢", ""}),        Typing({"漢", "て"}, 1, loop), Text({"漢", "手"}),
          Text({"漢", ""})};
}

const std::string kKa = "\x82\xA9", kN = "\x82\xF1", kKan = kKa + kN;  // か, ん
const std::string kKi = "\x82\xAB", kTree = "\x96\xD8";                // き, 木
const std::string kKanji = "\x8A\xBF", kSpace = "\x81\x40";            // 漢, 　
const std::string kFullWidthA = "\x82\x60";                            // Ａ

// Frames of a Preview at Loop 3: each state's posts in a row.
std::string Loop3(const std::vector<std::vector<std::string>>& states,
                  const std::vector<int>& copies) {
  std::vector<std::string> posts;
  for (size_t i = 0; i < states.size(); ++i) {
    for (int c = 0; c < 3 * copies[i]; ++c) {
      posts.push_back(Post(static_cast<long long>(posts.size() + 1), states[i], 1));
    }
  }
  return Document(posts);
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const LayoutPage kPages[] = {
    {"worked-example", ReadGolden("worked-example"), WorkedExample(1)},
    {"worked-example-loop-2", ReadGolden("worked-example-loop-2"), WorkedExample(2)},
    // The second Preview types on from the text that the first left.
    {"two-previews",
     ReadGolden("two-previews"),
     {Typing({"か"}, 1, 1), Typing({"かん"}, 2, 1), Text({"漢"}), Typing({"漢か"}, 1, 1),
      Typing({"漢かん"}, 2, 1), Text({"漢漢"}), Typing({"漢漢じ"}, 1, 1), Text({"漢漢字"})}},
    // The Preview stopped after the first kana of its reading: no result
    // shows that it was one.
    {"lines-error",
     ReadGolden("lines-error"),
     {Typing({"か"}, 1, 1), Typing({"かん"}, 2, 1), Text({"漢"}), Text({"漢か"})}},
    // The page begins inside a reading whose first kana an earlier Preview
    // typed onto its text.
    {"no-posts",
     ReadGolden("no-posts"),
     {Typing({"漢か"}, 1, 1), Typing({"漢かん"}, 2, 1), Text({"漢漢"})}},
    // A result that CP932 lacks replaces its reading as a character reference.
    {"character-mapping",
     ReadGolden("character-mapping"),
     {Typing({"が"}, 1, 1), Typing({"がっ"}, 2, 1), Typing({"がっこ"}, 3, 1),
      Typing({"がっこう"}, 4, 1), Text({"学校"}), Typing({"学校え"}, 1, 1),
      Typing({"学校えが"}, 2, 1), Typing({"学校えがお"}, 3, 1), Text({"学校😀"})}},
    // The line feed of a new line is not drawn; the empty line still is a row.
    {"empty-line-first",
     ReadGolden("empty-line-first"),
     {Text({""}), Text({""}), Typing({"か"}, 1, 1), Typing({"かん"}, 2, 1), Text({"漢"})}},
    {"keyboard-only", ReadGolden("keyboard-only"), {Text({}), Text({""})}},
    // かん committed as かん: its last kana's frame is also the result's, and
    // shows the reading for its first Loop posts only.
    {"committed-as-typed",
     Loop3({{kKanji}, {kKanji + kKa}, {kKanji + kKan}}, {2, 1, 3}),
     {Text({"漢"}), Typing({"漢か"}, 1, 3), Typing({"漢かん"}, 2, 3)}},
    // The ideographic space of a conversion of code 0 is no kana of a reading.
    {"space-before-a-reading",
     Loop3({{kKanji}, {kKanji + kSpace}, {kKanji + kSpace + kKi}, {kKanji + kSpace + kTree}},
           {2, 1, 1, 2}),
     {Text({"漢"}), Text({"漢　"}), Typing({"漢　き"}, 1, 3), Text({"漢　木"})}},
    // Kana typed and then taken off by a deletion are no reading.
    {"kana-deleted-again",
     Loop3({{kKanji}, {kKanji + kKa}, {kKanji}}, {2, 1, 1}),
     {Text({"漢"}), Text({"漢か"}), Text({"漢"})}},
    // Every row starts at one left edge, the user's own blanks kept: the
    // leading space and the two inside, which a browser would fold into one.
    {"blanks-as-typed",
     Document({Post(1, {" a  b", "\n" + kSpace + kKanji}, 0)}),
     {Text({" a  b", "　漢"})}},
    // A reading across the wrap at 80 cells: 39 wide letters and か fill the
    // first row, ん starts the second.
    {"reading-across-the-wrap",
     Loop3({{Repeat(kFullWidthA, 39)},
            {Repeat(kFullWidthA, 39) + kKa},
            {Repeat(kFullWidthA, 39) + kKan},
            {Repeat(kFullWidthA, 39) + kKanji}},
           {2, 1, 1, 2}),
     {Text({std::string(Repeat("Ａ", 39))}),
      Typing({Repeat("Ａ", 39) + "か"}, 1, 3),
      {{Repeat("Ａ", 39) + "か", "ん"}, {{0, 39, 40}, {1, 0, 1}}, 3, {1, 1}},
      Text({Repeat("Ａ", 39) + "漢"})}},
};

class FrameLayoutTest : public testing::TestWithParam<LayoutPage> {};

TEST_P(FrameLayoutTest, LaysOutRowsReadingAndCaret) {
  const LayoutPage& c = GetParam();
  PageIndex index = IndexPage(c.page);
  PageLayout layout(c.page, index);
  ASSERT_EQ(index.frames.size(), c.frames.size());
  for (size_t i = 0; i < c.frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    FrameLayout frame = layout.LayOut(i);
    const ExpectedLayout& expected = c.frames[i];
    std::vector<std::u32string> rows;
    for (const std::string& row : expected.rows) rows.push_back(U32(row));
    EXPECT_EQ(frame.rows, rows);
    EXPECT_EQ(frame.composition, expected.composition);
    EXPECT_EQ(frame.composingPosts, expected.composingPosts);
    EXPECT_TRUE(frame.caretShown);
    EXPECT_EQ(frame.caret, expected.caret);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, FrameLayoutTest, testing::ValuesIn(kPages), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// The text that Copy takes: the lines as typed, a wrapped line whole again.
TEST(FrameLayout, GivesTheTextAsTyped) {
  auto page = [](const char* name) {
    for (const LayoutPage& p : kPages) {
      if (std::string(p.name) == name) return p.page;
    }
    ADD_FAILURE() << "no page " << name;
    return std::string();
  };
  struct Case {
    std::string page;
    size_t frame;
    std::string text;
  };
  const Case kCases[] = {
      {page("worked-example"), 5, "漢\n手"},
      {page("worked-example"), 3, "漢\n"},  // a new line begun, still empty
      {page("keyboard-only"), 0, ""},
      {page("blanks-as-typed"), 0, " a  b\n　漢"},
      {page("reading-across-the-wrap"), 2, Repeat("Ａ", 39) + "かん"},
      // Wrapped after 40 wide letters, then a line of its own.
      {Document({Post(1, {Repeat(kFullWidthA, 41), "\n" + kKa}, 0)}), 0, Repeat("Ａ", 41) + "\nか"},
  };
  for (const Case& c : kCases) {
    PageIndex index = IndexPage(c.page);
    FrameLayout frame = PageLayout(c.page, index).LayOut(c.frame);
    EXPECT_EQ(TypedText(frame), U32(c.text)) << c.text;
  }
}

// Only the rows that show are laid out: a frame taller than they are, or a
// line longer than they hold, keeps its first rows and shows no caret.
TEST(FrameLayout, LaysOutOnlyTheRowsThatShow) {
  std::vector<std::string> lines(kMostRows + 5, kKa);
  std::string longLine(kWrapCells * (kMostRows + 5), 'a');
  for (const std::string& page :
       {Document({Post(1, lines, 0)}), Document({Post(1, {kKa, longLine}, 0)})}) {
    PageIndex index = IndexPage(page);
    FrameLayout frame = PageLayout(page, index).LayOut(0);
    ASSERT_EQ(frame.rows.size(), kMostRows);
    EXPECT_EQ(frame.rows.back(),
              U32(page.find("aaa") == std::string::npos ? "か" : std::string(80, 'a')));
    EXPECT_FALSE(frame.caretShown);
    EXPECT_TRUE(frame.composition.empty());
  }
}

// The timing an export gives the pictures, recorded with the pictures told
// apart by what they show.
class TimingRecorder : public AnimationEncoder {
 public:
  struct Shown {
    std::string picture;
    double start, end;
  };
  void Add(const Picture& frame, double start, double end) override {
    shown.push_back({names.at(frame.pixels.at(0)), start, end});
  }
  void Finish() override {}

  std::vector<std::string> names;  // by the picture's one pixel
  std::vector<Shown> shown;
};

Picture PictureOf(const FrameLayout& frame, std::vector<std::string>& names) {
  std::string name;
  for (const std::u32string& row : frame.rows) {
    for (char32_t c : row) name += c < 0x80 ? std::string(1, char(c)) : "+" + std::to_string(c);
    name += '/';
  }
  if (!frame.composition.empty()) name += "typing";
  auto known = std::find(names.begin(), names.end(), name);
  if (known == names.end()) known = names.insert(names.end(), name);
  Picture picture;
  picture.width = picture.height = 1;
  picture.pixels = {static_cast<uint32_t>(known - names.begin())};
  return picture;
}

struct TimingCase {
  const char* name;
  double holdSeconds;
  // The pictures' starts and ends in posts at 10 posts a second, the last
  // end in seconds.
  std::vector<std::pair<int, int>> posts;
  double lastEnd;
};

// か (3 posts, typing), かな (3 typing, then 6 as the result, the same
// text), and a deletion that leaves か (3).
const std::string kCommitted = Loop3({{kKa}, {kKa + "\x82\xC8"}, {kKa}}, {1, 3, 1});

const TimingCase kTimingCases[] = {
    {"HeldForTwoAndAHalfSeconds", 2.5, {{0, 3}, {3, 6}, {6, 12}, {12, 15}}, 1.2 + 2.5},
    {"ThePagesOwnTiming", 0, {{0, 3}, {3, 6}, {6, 12}, {12, 15}}, 1.5},
    // A hold shorter than the last frame's own time changes nothing.
    {"AHoldShorterThanTheFrame", 0.1, {{0, 3}, {3, 6}, {6, 12}, {12, 15}}, 1.5},
};

class ExportTimingTest : public testing::TestWithParam<TimingCase> {};

TEST_P(ExportTimingTest, SplitsACommittedReadingAndHoldsTheEnd) {
  const TimingCase& c = GetParam();
  PageIndex index = IndexPage(kCommitted);
  PageLayout layout(kCommitted, index);
  TimingRecorder recorder;
  ExportOptions options;
  options.postsPerSecond = 10;
  options.holdSeconds = c.holdSeconds;
  options.threads = 1;  // the pictures' names grow in one list
  EncodeAnimation(
      layout,
      [&]() -> RenderFrame {
        return [&](const FrameLayout& frame) { return PictureOf(frame, recorder.names); };
      },
      recorder, 1, 1, options);
  ASSERT_EQ(recorder.shown.size(), c.posts.size());
  const std::vector<std::string> pictures = {"+12363/typing", "+12363+12394/typing",
                                             "+12363+12394/", "+12363/"};
  for (size_t i = 0; i < c.posts.size(); ++i) {
    SCOPED_TRACE("picture " + std::to_string(i + 1));
    EXPECT_EQ(recorder.shown[i].picture, pictures[i]);
    EXPECT_DOUBLE_EQ(recorder.shown[i].start, c.posts[i].first / 10.0);
    double end = i + 1 == c.posts.size() ? c.lastEnd : c.posts[i].second / 10.0;
    EXPECT_DOUBLE_EQ(recorder.shown[i].end, end);
  }
}

INSTANTIATE_TEST_SUITE_P(Holds, ExportTimingTest, testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
